// Asks whether to leave the game.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"

namespace game {

class ExitDialog : public UIController {
public:
    enum class Events { Confirm, Cancel };

    void OnClickEvent(std::string_view button) override {
        if (button == "confirm_btn") PostSpecial(Events::Confirm);
        if (button == "cancel_btn") PostSpecial(Events::Cancel);
    }
    void OnCloseView() override { PostSpecial(Events::Cancel); }

private:
    // The dialog can open over the tutorial, which must not take its taps for a step's.
    void PostSpecial(Events event) { Post(event, {}, true); }
};

}  // namespace game
