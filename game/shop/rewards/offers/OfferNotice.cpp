/*
 * Slides the notice in and out and passes its button on as a view event. The node is switched off
 * when the slide out has ended, and a timed notice drains one of its two rings alongside the text.
 */
#include "game/shop/rewards/offers/OfferNotice.h"

#include "framework/input/InputEventDispatcher.h"
#include "framework/util/TimeUtil.h"

namespace game {

void OfferNotice::Awake() {
    _button->AddListener({this, [this] { Entry().InputEventDispatcher().FireInputEvent(*this, Events::ShowView); }});
    const auto onStateEnd = [this](const std::string& state) {
        // If Show came during the slide out, "in" is set again and the node has to stay.
        if (state == "slideOutRight" && !_animator->GetBool("in")) Node().SetActive(false);
    };
    _animator->Ended.Add({this, onStateEnd});
}

void OfferNotice::Show() {
    Node().SetAsLastSibling();
    Node().SetActive(true);
    _animator->SetBool("in", true);
}

void EffectNotice::RefreshTime(int seconds) { _time->SetText(TimeUtil::CountDownTimeFormat(seconds, 2)); }

void EffectNotice::Drain(const Ref<Image>& ring, int seconds) {
    for (const Ref<Image>& each : {_closeProgress, _hitProgress}) each->Node().SetActive(each == ring);
    ring->fillAmount = 1;
    _drain.Kill();
    _drain = Tween(this, FillTo(ring, 0, static_cast<float>(seconds), Ease::Linear));
    RefreshTime(seconds);
}

}  // namespace game
