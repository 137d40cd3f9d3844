/*
 * Shows the time left as text and as a bar, both written by ShowTime. That is fed by OnShow, by
 * RefreshTime and, after a video, by the count-up, which has precedence while it runs.
 */
#include "game/shop/rewards/boost/BoostProfitsView.h"

namespace game {
namespace {

constexpr int AdditionText = 160;
constexpr float CountUpTime = 0.5f;

}  // namespace

void BoostProfitsView::OnShow() {
    UIController::OnShow();
    const BoostProfitsViewData& boost = Data<BoostProfitsViewData>();
    ShowTime(boost.data->TimeRemainning());
    // The step is shown in minutes, so 600 seconds read as 10.
    SetText(_addition, AdditionText, boost.AddStep / TimeUtil::OneMinSecond);
}

void BoostProfitsView::OnClickEvent(std::string_view button) {
    Route(button,
          {{"CloseBtn", Events::Close}, {"ShopBtn", Events::GotoShop}, {"ClaimBtn", Events::IncrementalAdditive}});
}

void BoostProfitsView::RefreshTime(int seconds) {
    if (!_countUp.IsActive()) ShowTime(seconds);
}

void BoostProfitsView::PlayAnimation(int oldTime) {
    const int newTime = Data<BoostProfitsViewData>().data->TimeRemainning();
    // A count-up still running would go on writing its own times between those of the new one.
    _countUp.Kill();
    _countUp = Tween(this, Animate(static_cast<float>(oldTime), static_cast<float>(newTime), CountUpTime,
                                   [this](float seconds) { ShowTime(ToInt(seconds)); }));
}

void BoostProfitsView::ShowTime(int seconds) {
    _countdownText->SetText(TimeUtil::CountDownTimeFormat(seconds, 2));
    // An hour fills the bar, so 900 seconds fill a quarter of it.
    _progress->fillAmount = static_cast<float>(seconds) / BoostProfits::TimeTotal;
}

}  // namespace game
