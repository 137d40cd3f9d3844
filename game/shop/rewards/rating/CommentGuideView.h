// Asks the player to rate the game, or to tell us what is wrong with it.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"

namespace game {

class CommentGuideView : public UIController {
public:
    enum class Events { Feedback, Rate, Close };

    bool IsMapEscape() const override { return false; }
    void OnClickEvent(std::string_view button) override {
        Route(button, {{"FeedbackBtn", Events::Feedback}, {"RateBtn", Events::Rate}, {"close_btn", Events::Close}});
    }
};

}  // namespace game
