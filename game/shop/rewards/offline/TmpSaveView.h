// Banked cash: its button on the main menu, and the dialog that pays it out.
#pragma once

#include "framework/input/InputEventDispatcher.h"
#include "framework/ui/UIController.h"
#include "framework/util/UnitConversion.h"
#include "game/Namespace.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

// Holds no amount itself: whoever banks the cash passes it in through SetTempCash, and a click
// only fires an event for a handler to open the dialog.
class TempSaveBtn : public Component {
public:
    enum class Events { Show };

    void SetTempCash(int cash) {
        _cashText->SetText(UnitConversion::Convert(cash));
        // An amount of 0 hides the whole button, and the next amount above 0 brings it back.
        Node().SetActive(cash > 0);
    }

private:
    void Awake() override {
        _button->Clicked.Add({this, [this] { Entry().InputEventDispatcher().FireInputEvent(*this, Events::Show); }});
    }

    Ref<Button> _button;
    Ref<Text> _cashText;
    DESCRIBE(TempSaveBtn, (), _button, _cashText)
};

// Carries the amount to the dialog, which reads it once, in OnShow. A later change of the banked
// cash does not reach an open dialog.
struct TmpSaveViewData : UIArgs {
    explicit TmpSaveViewData(std::int64_t banked) : cash(banked) {}
    std::int64_t cash;
};

class TmpSaveView : public UIController {
public:
    enum class Events { Claim, Close };

    void OnShow() override {
        UIController::OnShow();
        _cashText->SetText("+" + UnitConversion::Convert(Data<TmpSaveViewData>().cash));
    }
    void OnClickEvent(std::string_view button) override {
        Route(button, {{"claim_btn", Events::Claim}, {"cancel_btn", Events::Close}});
    }
    // Posts the same event as the cancel button, so both ways out end in one handler.
    void OnCloseView() override { Post(Events::Close); }

private:
    Ref<Text> _cashText;
    DESCRIBE(TmpSaveView, (), _cashText)
};

}  // namespace game
