// The privacy page of the options: the policy, and deleting all data.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"

namespace game {

class PrivacyView : public UIController {
public:
    enum class Events { DeleteData, Policy, Close };

    void OnClickEvent(std::string_view button) override {
        Route(button,
              {{"delete_btn", Events::DeleteData}, {"policy_btn", Events::Policy}, {"close_btn", Events::Close}});
    }
    void OnCloseView() override { Post(Events::Close); }
};

}  // namespace game
