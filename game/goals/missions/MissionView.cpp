/*
 * Fills the view when it is shown and keeps it current while it is open. The marks, the tiers and
 * the claim button are all redrawn from GemReward, which gets RefreshGemReward as its callback.
 * Button presses are only posted as events, so claiming and buying happen elsewhere.
 */
#include "game/goals/missions/MissionView.h"

#include "framework/timer/Timer.h"
#include "framework/util/TimeUtil.h"
#include "game/shop/rewards/gem_reward/GemReward.h"

namespace game {
namespace {

constexpr int ResetsInText = 100046;

}  // namespace

void MissionView::OnShow() {
    UIController::OnShow();
    RefreshGift();
    RefreshGemReward();
    Module<GemReward>()->RefreshCall = {this, &MissionView::RefreshGemReward};
    OpenCountdown();
}

void MissionView::OnClickEvent(std::string_view button) {
    Route(button, {{"close_btn", Events::Close}, {"ClaimBtn", Events::ClaimGemReward}});
}

void MissionView::RefreshGift() {
    // MissionViewData holds a reference, so the shop data it names must outlive the view.
    _shopButton->SetData(Data<MissionViewData>().gameShopData,
                         {this, [this](int product) { Post(Events::PurchaseProduct, product); }});
}

void MissionView::RefreshGemReward() {
    const Ref<GemReward> reward = Module<GemReward>();
    // Node 0 stands for one video, so with two watched, nodes 0 and 1 are marked as qualified.
    for (int videos = 1; const Ref<SceneObject>& node : _videoNode) {
        const bool reached = reward->VideoNumber() >= videos++;
        node->Find("Qualified")->SetActive(reached);
        node->Find("Unqualified")->SetActive(!reached);
    }

    // Off until some tier proves claimable, as the loop only ever turns it on.
    _claimBtn->interactable = false;
    for (int tier = 0; const auto& [videos, gems] : GemReward::AwardInfos) {
        const bool reached = reward->VideoNumber() >= videos;
        // Claim is compared with the tier's index from 0. When it is 0, tier 0 shows as claimed
        // and tier 1 can be claimed once its videos are reached.
        const bool claimable = reached && tier > reward->Claim();
        SceneObject& node = *_videoNode.at(videos - 1);
        node.Find("Claimable")->SetActive(claimable);
        node.Find("Claimed")->SetActive(reached && !claimable);
        _rewardText.at(tier++)->SetText(fmt::format("+{}", gems));
        if (claimable) _claimBtn->interactable = true;
    }
}

void MissionView::OpenCountdown() {
    const auto seconds = static_cast<double>(TimeUtil::GetTomorrowTimeStamp() - TimeUtil::GetTimeStamp());
    // Shown at once, so the label does not wait for the timer's first call.
    ShowTimeLeft(seconds);
    // The method hands itself over as a callback, and each call works out the time to the next day
    // afresh.
    Entry().Timer().OpenCountdownOneSecond(seconds, {this, &MissionView::OpenCountdown}, true,
                                           {this, &MissionView::ShowTimeLeft});
}

void MissionView::ShowTimeLeft(double seconds) {
    SetText(_timeDown, ResetsInText, TimeUtil::CountDownTimeFormat(ToInt(seconds), 3));
}

}  // namespace game
