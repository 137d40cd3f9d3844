/*
 * Draws the gem bank's state on its views, which read the bank but never change it. The button and
 * the dialog copy its numbers in Refresh, so a change shows only when Refresh runs again. What the
 * player presses leaves as an event for others to answer. The toast takes its number, place and
 * delay from the data it was opened with.
 */
#include "game/shop/gembank/GemBankViews.h"

#include "framework/ui/UIManager.h"
#include "game/shop/GameShop.h"
#include "game/shop/gembank/GemBank.h"

namespace game {
namespace {

constexpr int FreeFillingText = 249, SoldFillingText = 251;
// A deposit's number rises this far, and then stays as long as that took.
constexpr float Rise = 50, RiseTime = 0.5f;

// Gives the filled part of a bar between two different bounds. With 225 gems in a sold filling,
// the target bar is clamped from 225 / 200 to 1, and the limit bar shows (225 - 200) / (250 - 200)
// = 0.5.
float Progress(int value, int from, int to) {
    return std::clamp(static_cast<float>(value - from) / static_cast<float>(to - from), 0.0f, 1.0f);
}

}  // namespace

void GemBankBtnView::Start() {
    _button->AddListener({this, [this] { Entry().InputEventDispatcher().FireInputEvent(*this, Events::Open); }});
    Refresh();
}

void GemBankBtnView::Refresh() {
    const auto bank = Module<GemBank>();
    _glow->SetActive(bank->IsTarget());
    _gemText->SetText(std::to_string(bank->GetCurrent()));
}

void GemBankBtnView::AddGem(int num) {
    // A flash still running would otherwise go on moving the text and hide it in the middle of the
    // new one.
    _seq.Kill();
    _toastText->SetText(fmt::format("+{}", num));
    _toastText->Node().SetActive(true);
    _toastText->Rectangle().SetAnchoredY(0);
    // The flash takes 0.5 + 0.5 = 1 second, and its Refresh brings the button's count up to date
    // only then.
    _seq = Tween(this, AnchoredYTo(&_toastText->Rectangle(), Rise, RiseTime)).Wait(RiseTime).OnComplete([this] {
        _toastText->Node().SetActive(false);
        Refresh();
    });
}

void GemBankView::OnShow() {
    UIController::OnShow();
    _shopButton->SetData(Module<GameShop>()->ShopData(), {this, [this](int) { Post(Events::Purchase); }});
    Refresh();
}

void GemBankView::Refresh() {
    const auto bank = Module<GemBank>();
    const int current = bank->GetCurrent(), target = bank->GemTarget(), limit = bank->GemLimit();
    _currentGemTxt->SetText(std::to_string(current));
    _gemTargetTxt->SetText(std::to_string(target));
    _gemLimitTxt->SetText(std::to_string(limit));
    _gemTargetImg->grey = current < target;
    _gemLimitImg->grey = current < limit;
    _targetProgress->fillAmount = Progress(current, 0, target);
    _limitProgress->fillAmount = Progress(current, target, limit);

    _freeBtn->Node().SetActive(bank->IsFree());
    _freeBtn->interactable = current >= target;
    _shopButton->Node().SetActive(!bank->IsFree());
    _shopButton->SetInteractable(current >= target);
    SetText(_desc, bank->IsFree() ? FreeFillingText : SoldFillingText, target);
}

void GemBankToastView::OnShow() {
    UIController::OnShow();
    const auto& data = Data<GemBankToastViewData>();
    _numTxt->SetText(fmt::format("+{}", data.number));
    // The parent takes the position, so that the content's own rise is measured within it.
    _content->Parent()->Node().SetPosition(data.pos);
    Tween(this)
        .Wait(data.delay)
        .Call([this] { _content->Node().SetActive(true); })
        .Append(AnchoredYTo(_content, Rise, RiseTime))
        .Wait(RiseTime)
        .OnComplete([this] { Entry().UI().CloseUI(Serial()); });
}

}  // namespace game
