/*
 * Runs the current season from start to finish and pays its rewards. Load() resumes a saved season
 * and TryStartSeason() begins a new one; both go through RunSeason(), which starts the countdown
 * and the chain of customers. Served customers add experience until the track is full, which
 * closes the room, while the countdown goes on until FinishSeason(). Claims arrive as view events
 * and pass through MarkClaimed() before anything is paid. Guides to be shown are collected in
 * _toShowGuide, which other code queries through HasShowGuide().
 */
#include "game/goals/seasons/SeasonManager.h"

#include "framework/tables/DataTableManager.h"
#include "framework/timer/Timer.h"
#include "framework/ui/UIManager.h"
#include "game/goals/guide/GameGuide.h"
#include "game/goals/seasons/ClaimRewardView.h"
#include "game/goals/seasons/SeasonBonus.h"
#include "game/goals/seasons/SeasonView.h"
#include "game/shell/hud/MainMenuView.h"
#include "game/shell/player/Player.h"
#include "game/shell/track/GameTrack.h"
#include "game/shop/GameShop.h"
#include "game/staff/skills/SkillManager.h"
#include "game/world/SimWorld.h"

namespace game {
namespace {

const char* TrackSource(const ClaimRewardData& data) { return data.vip ? "season_pass" : "season_free"; }

}  // namespace

void SeasonManager::Init() {
    // The other methods read _seasonData without checking it, so it has to be filled before any of
    // them runs.
    _seasonData.emplace(Table<SeasonDataTable>(SeasonDataTable::TableName), LoadRecord<SeasonModel>());

    OnViewEvent<MainMenuView>(MainMenuView::Events::Season, &SeasonManager::TryShowSeasonView);
    CloseOnViewEvent<SeasonView>();
    OnViewEvent<SeasonView>(SeasonView::Events::Purchase,
                            [] { return Module<GameShop>()->ShowPromotionView(GameShop::PromotionType::SeasonGift); });
    OnViewEvent<SeasonBonusView>(SeasonBonusView::Events::Claim, &SeasonManager::OnClaim);
    OnViewEvent<ClaimRewardView>(ClaimRewardView::Events::Continue, &SeasonManager::OnContinue);
}

Task<> SeasonManager::Load() {
    const Ref<SimWorld> world = Module<SimWorld>();
    for (const auto& ended : _seasonData->ObsoleteSeasons()) world->ResetSeasonRoom(ended.Info().RoomId).Detach();
    if (!IsSeasonOpen()) return {};
    RunSeason();
    // A track that was filled in an earlier session has its room reset here, though the season
    // still runs so that rewards can be claimed.
    if (Season()->IsMaxLevel()) world->ResetSeasonRoom(Season()->Info().RoomId).Detach();
    return {};
}

void SeasonManager::OnLoad() {
    for (const auto& ended : _seasonData->ObsoleteSeasons()) _toShowGuide.insert(ended.EndingGuide());
    UpdateRoof();
}

void SeasonManager::TryStartSeason(int star) {
    // False while another season runs or when none qualifies, and then nothing here changes. On
    // success Season() is set, which the calls below rely on.
    if (!_seasonData->StartSeason(star)) return;
    Module<SimWorld>()->LoadRoom(Season()->Info().RoomId).Detach();
    RunSeason();
    UpdateRoof();
}

void SeasonManager::RunSeason() {
    // For a resumed season this is what remains of its duration, since the end time is saved and
    // not the time played.
    const std::int64_t left = Season()->SecondsLeft();
    Module<Player>()->UpdateSeasonViewTime(left);
    Module<Player>()->SetSeasonView(true, GetButtonImage());
    UpdateButton();
    _countdown = Entry().Timer().OpenCountdownOneSecond(static_cast<double>(left), {this, &SeasonManager::FinishSeason},
                                                        true, {this, &SeasonManager::RefreshSeason});
    AwaitCustomer();
}

void SeasonManager::RefreshSeason(double remaining) {
    // Drops the fraction, so 59.7 seconds are shown as 59.
    const auto seconds = static_cast<std::int64_t>(remaining);
    Module<Player>()->UpdateSeasonViewTime(seconds);
    if (const auto view = GetUI<SeasonView>()) view->RefreshTimer(seconds);
}

void SeasonManager::FinishSeason() {
    _countdown.Close();
    _nextCustomer.Close();
    // The guide depends on the level reached, so it is picked before the data forgets the season;
    // after that Season() is null. If OnFinishServe() has already asked for the same guide, the
    // set keeps one entry.
    _toShowGuide.insert(Season()->EndingGuide());
    Module<SimWorld>()->ResetSeasonRoom(_seasonData->FinishSeason()).Detach();
    // No season runs by now, so GetButtonImage() gives an empty text.
    Module<Player>()->SetSeasonView(false, GetButtonImage());
    UpdateRoof();
    CloseUI<SeasonView>().Detach();
}

// Brings customers one at a time: each arrival sets the timer for the next. With an interval of 30
// the first comes after 30 seconds, not at once. When the track is full or the season over, the
// callback returns before setting the timer again, and the chain ends.
void SeasonManager::AwaitCustomer() {
    const auto arrive = [this] {
        if (!IsRoomOpen()) return;
        Module<SimWorld>()->GenerateCustomer(Season()->Info().RoomId, Season()->Info().PetId);
        AwaitCustomer();
    };
    _nextCustomer = Entry().Timer().OpenCountdown(Season()->Info().SpawnInterval, {this, arrive});
}

void SeasonManager::OnFinishServe() {
    if (!IsSeasonOpen()) return;
    Season()->AddExp(HasPass());
    _seasonData->SaveModel();
    ShowProgress();
    // Past this point the track is full. The room closes, but the season and its countdown go on,
    // so rewards can still be claimed.
    if (!Season()->IsMaxLevel()) return;
    _toShowGuide.insert(Season()->EndingGuide());
    Module<SimWorld>()->ResetSeasonRoom(Season()->Info().RoomId).Detach();
    UpdateRoof();
}

void SeasonManager::SetPass(int seasonId) {
    // Kept by season id, so a pass that is told before its season starts counts as soon as that
    // season runs.
    _seasonPass.insert(seasonId);
    if (IsSeasonOpen()) ShowProgress();
}

bool SeasonManager::IsSeasonStartGuideOver() const {
    return IsSeasonOpen() && Module<GameGuide>()->CompleteGuide(Season()->Info().StartGuide);
}

Task<> SeasonManager::TryShowSeasonView() {
    if (IsSeasonStartGuideOver()) {
        co_await ShowUI<SeasonView>("SeasonView", _seasonData->CurSeason());
    } else {
        TryStartSeasonGuide();
    }
}

void SeasonManager::TryStartSeasonGuide() {
    if (IsSeasonOpen()) _toShowGuide.insert(Season()->Info().StartGuide);
}

void SeasonManager::UpdateButton() const {
    // Looks at the newest level alone. If level 3 is claimed but level 1 is not, the button shows
    // the experience and no claim. At level 0 there is nothing to claim either. Needs a running
    // season, which the callers make sure of.
    if (Season()->IsCurBonusClaimAble(HasPass())) {
        Module<Player>()->UpdateSeasonViewClaim();
    } else {
        Module<Player>()->UpgradeExpProgress(Season()->CurExp(), Season()->CurMaxExp());
    }
}

// The flag is true when no season runs as well as when the track is full.
void SeasonManager::UpdateRoof() const { Module<SimWorld>()->UpdateSeasonRoof(!IsRoomOpen()).Detach(); }

void SeasonManager::ShowProgress() const {
    UpdateButton();
    if (const auto view = GetUI<SeasonView>()) view->RefreshView();
}

bool SeasonManager::MarkClaimed(const ClaimRewardData& data) {
    // Claim() stands last because it changes the record: a claim without a season or a pass is
    // refused before anything is marked. It also refuses a reward that is already claimed.
    if (!IsSeasonOpen() || (data.vip && !HasPass()) || !Season()->Claim(data.index, data.vip)) return false;
    // Saved before the callers pay, so a repeated claim for the same reward is refused.
    _seasonData->SaveModel();
    ShowProgress();
    return true;
}

bool SeasonManager::ClaimBonus(ClaimRewardData& data) {
    const auto [type, number, skillId] = data.bonus;
    // The type is checked first, so another kind of reward is not marked as claimed here and stays
    // open for DoClaimBonus().
    if (type != SeasonBonusType::Skill || !MarkClaimed(data)) return false;
    const Ref<SkillManager> skills = Module<SkillManager>();
    // Read before the debris is added, and newSkill after it, so that the reward view can show the
    // change.
    data.oldSkill = skills->GetSkillInfo(skillId);
    skills->AddSkillDebris(skillId, number);
    data.newSkill = skills->GetSkillInfo(skillId);
    Module<GameTrack>()->SkillTrack({.resSrouce = TrackSource(data), .skillId = skillId, .quantity = number});
    return true;
}

bool SeasonManager::DoClaimBonus(const ClaimRewardData& data) {
    const auto [type, number, param] = data.bonus;
    // A skill was paid in ClaimBonus() and has to be left alone here.
    if (type == SeasonBonusType::Skill || !MarkClaimed(data)) return false;
    switch (type) {
        case SeasonBonusType::Cash:
        case SeasonBonusType::Gem:
        case SeasonBonusType::Token: {
            // Works because these three bonus types share their numbers with the items; reordering
            // either enum would pay the wrong item.
            const auto item = static_cast<ItemType>(type);
            Module<Player>()->EarnItem(item, number, RewardAnimationData::Create(Entry().UI().ScreenPosition()));
            Module<GameTrack>()->ResourceTrack({.resType = item, .resSrouce = TrackSource(data), .quantity = number});
            return true;
        }
        case SeasonBonusType::Story: _toShowGuide.insert(param); return true;
        default:
            // Claimed all the same, so that a reward of a kind that the game does not know blocks no claim badge.
            return false;
    }
}

Task<> SeasonManager::OnClaim(std::shared_ptr<ClaimRewardData> data) {
    // A skill that cannot be claimed opens no reward view. Other kinds open it still unpaid, and
    // OnContinue() pays them.
    if (data->bonus.type == SeasonBonusType::Skill && !ClaimBonus(*data)) co_return;
    co_await ShowUI<ClaimRewardView>("ClaimRewardView", data);
}

Task<> SeasonManager::OnContinue(std::shared_ptr<ClaimRewardData> data) {
    // The result is ignored, so the view closes whether or not something was paid. For a skill
    // this call does nothing.
    DoClaimBonus(*data);
    co_await CloseUI<ClaimRewardView>();
}

}  // namespace game
