// Asks for the player's agreement at the first start. It has no way out but to agree.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"

namespace game {

class PrivacyConfirmView : public UIController {
public:
    enum class Events { Policy, Service, Agree };

    void OnClickEvent(std::string_view button) override {
        Route(button, {{"policy_btn", Events::Policy}, {"Terms_btn", Events::Service}, {"agree_btn", Events::Agree}});
    }
};

}  // namespace game
