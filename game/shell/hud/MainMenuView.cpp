/*
 * Turns button names into events and a MainMenuState into visible buttons and badges. The view
 * keeps no copy of the state: each call of Show redraws everything from the struct, so the caller
 * must pass it complete, and a field left at its default hides its button or badge. The slide
 * animation and the mission notice run apart from this.
 */
#include "game/shell/hud/MainMenuView.h"

#include "framework/audio/AudioManager.h"
#include "framework/util/TimeUtil.h"
#include "game/shell/hud/CampaignNotice.h"

namespace game {
namespace {

// Zero hides the badge; any other count shows it with its number.
void ShowCount(const Ref<SceneObject>& badge, const Ref<Text>& label, int count) {
    badge->SetActive(count != 0);
    label->SetText(std::to_string(count));
}

}  // namespace

void MainMenuView::OnClickEvent(std::string_view button) {
    // The strings must match the button names in the scene, which do not always resemble the
    // event: DailyGem_btn opens Mission and nav_btn opens Location.
    Route(button, {{"employee_btn", Events::Employee},
                   {"reservation_btn", Events::Reservation},
                   {"message_btn", Events::Message},
                   {"DailyGem_btn", Events::Mission},
                   {"shop_btn", Events::Shop},
                   {"option_btn", Events::Option},
                   {"technologyTree_btn", Events::TechnologyTree},
                   {"statistics_btn", Events::Statistics},
                   {"adBoost_btn", Events::ExtraCash},
                   {"adCash_btn", Events::AdsCash},
                   {"season_btn", Events::Season},
                   {"fever_btn", Events::Fever},
                   {"nav_btn", Events::Location},
                   {"dailyReward_btn", Events::DailyReward},
                   {"gallery_btn", Events::Gallery}});
}

void MainMenuView::Show(const MainMenuState& state) {
    ShowCount(_missionBadge, _missionNumber, state.missionBadge);
    ShowCount(_reservationBadge, _reservationText, state.reservationClaimNumber);
    ShowCount(_messageBadge, _messageText, state.unReadNumber);
    // This badge has no number, so only zero or not zero matters.
    _techBadge->SetActive(state.techBadgeNumber != 0);
    _galleryNewBadge->SetActive(state.galleryNew);
    _galleryUpBadge->SetActive(state.galleryUp);

    _reservationBtn->SetActive(state.reservationActive);
    _reservationRing->SetBool("ring", state.reservationIdle);
    _messageObj->SetActive(state.messageActive);
    _dailyRewardBtn->SetActive(state.dailyReward);
    _locationBtn->SetActive(state.location);
    _feverNode->SetActive(state.fever);

    // Exactly one of the two limit nodes is visible, and the boost button disappears at the limit.
    _boostLimitNode->SetActive(state.boostLimit);
    _boostUnLimitNode->SetActive(!state.boostLimit);
    _boostBtnNode->SetActive(!state.boostLimit);
    _adBoostTime->Node().SetActive(state.adTime != 0);
    _adBoostTime->SetText(TimeUtil::CountDownTimeFormat(state.adTime, 2));
}

void MainMenuView::PlayShowAnimation(bool show) {
    _animator->Play(show ? "mainMenu_in" : "mainMenu_out");
    // Inactive notices are told as well, so that one shown later has not missed the slide.
    for (const auto& notice : _promotionRoot->GetComponentsInChildren<CampaignNotice>(Include::Inactive)) {
        notice->PlayShowAnimation(show);
    }
}

void MainMenuView::PlayRingSound() const { Entry().Audio().PlayUISound(_ring); }

void MainMenuView::PopMissionNotice() {
    constexpr float SlideTime = 0.7f, HoldTime = 2.5f, HiddenX = 730;
    // A call during a running notice is dropped, so the notice neither restarts nor queues. One
    // run takes 3.9 seconds: 0.7 in, 2.5 still and 0.7 out.
    if (_missionNoticeAction.IsActive()) return;
    _missionNoticeAction = Tween(this, AnchoredXTo(_missionNotice, 0, SlideTime, Ease::OutBounce))
                               .Wait(HoldTime)
                               .Append(AnchoredXTo(_missionNotice, HiddenX, SlideTime, Ease::OutBounce));
}

}  // namespace game
