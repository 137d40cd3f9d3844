// Shows one message.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"
#include "platform/ui/Text.h"

namespace game {

// The view reads its arguments as this type, so whoever opens a TipsDialog must pass it.
struct TipsDialogArgs : UIArgs {
    explicit TipsDialogArgs(std::string text) : message(std::move(text)) {}
    std::string message;
};

class TipsDialog : public UIController {
public:
    enum class Events { Close };

    void OnShow() override {
        UIController::OnShow();
        _messageText->SetText(Data<TipsDialogArgs>().message);
    }
    void OnClickEvent(std::string_view button) override {
        // Both buttons and OnCloseView end in the same Close event, so a caller need wait for one
        // answer only.
        Route(button, {{"confirm_btn", Events::Close}, {"CloseBtn", Events::Close}});
    }
    void OnCloseView() override { Post(Events::Close); }

private:
    Ref<Text> _messageText;

    DESCRIBE(TipsDialog, (), _messageText)
};

}  // namespace game
