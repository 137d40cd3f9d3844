// Offers the shop when a payment in gems has failed.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"

namespace game {

class GemLackView : public UIController {
public:
    enum class Events { Close, GotoShop };

    void OnClickEvent(std::string_view button) override {
        Route(button, {{"cancel_btn", Events::Close}, {"close_btn", Events::Close}, {"toShop_btn", Events::GotoShop}});
    }
    void OnCloseView() override { Post(Events::Close); }
};

}  // namespace game
