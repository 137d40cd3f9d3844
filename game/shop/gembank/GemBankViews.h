// What shows of the gem bank: its button on the main menu, its dialog, and the toast of a deposit.
#pragma once

#include "framework/ui/UIController.h"
#include "framework/ui/widgets/ButtonObject.h"
#include "game/shop/views/ShopButton.h"
#include "platform/ui/UITweens.h"

namespace game {

// Refresh runs at the start and after a completed flash. Any other change of the bank reaches the
// button only if someone calls Refresh or AddGem.
class GemBankBtnView : public Component {
public:
    enum class Events { Open };

    void Refresh();
    // Flashes the deposit, and then refreshes.
    void AddGem(int num);

private:
    void Start() override;

    Ref<ButtonObject> _button;
    Ref<Text> _gemText;
    Ref<Text> _toastText;
    Ref<SceneObject> _glow;
    DESCRIBE(GemBankBtnView, (), _button, _gemText, _toastText, _glow)

    Tween _seq;
};

// Refresh shows exactly one of `_freeBtn` and `_shopButton`, depending on whether the filling is
// free.
class GemBankView : public UIController {
public:
    enum class Events { Close, FreeClaim, Purchase };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override {
        // Purchase is not routed here because `_shopButton` posts it through the callback that
        // OnShow gives it.
        Route(button, {{"FreeClaimBtn", Events::FreeClaim}, {"CloseBtn", Events::Close}});
    }
    // Posts the same event as the close button, so one handler serves both.
    void OnCloseView() override { Post(Events::Close); }

    void Refresh();
    Vector3 EffectPosition() const { return _effect->Position(); }

private:
    Ref<Text> _currentGemTxt, _gemTargetTxt, _gemLimitTxt, _desc;
    Ref<Image> _gemTargetImg, _gemLimitImg, _targetProgress, _limitProgress;
    Ref<Button> _freeBtn;
    Ref<ShopButton> _shopButton;
    Ref<SceneObject> _effect;
    DESCRIBE(GemBankView, (), _currentGemTxt, _gemTargetTxt, _gemLimitTxt, _desc, _gemTargetImg, _gemLimitImg,
             _targetProgress, _limitProgress, _freeBtn, _shopButton, _effect)
};

// `pos` is where the toast's parent node is placed, and `delay` is the number of seconds before
// the content appears.
struct GemBankToastViewData : UIArgs {
    GemBankToastViewData(int gems, Vector3 position, float seconds) : number(gems), pos(position), delay(seconds) {}

    int number;
    Vector3 pos;
    float delay;
};

// OnShow sets up the toast's whole life: it closes itself `delay` + 1 seconds later.
class GemBankToastView : public UIController {
public:
    bool PlayShowSound() const override { return false; }
    bool IsMapEscape() const override { return false; }
    void OnShow() override;

private:
    Ref<Text> _numTxt;
    Ref<RectTransform> _content;
    DESCRIBE(GemBankToastView, (), _numTxt, _content)
};

}  // namespace game
