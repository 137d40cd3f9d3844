#include "game/goals/seasons/SeasonManager.h"

#include "framework/tables/DataTableManager.h"
#include "framework/timer/Timer.h"
#include "game/goals/guide/GameGuide.h"
#include "game/shell/player/Player.h"
#include "game/world/SimWorld.h"

namespace game {

void SeasonManager::Init() {
    _seasonData.emplace(Table<SeasonDataTable>(SeasonDataTable::TableName), LoadRecord<SeasonModel>());
}

Task<> SeasonManager::Load() {
    const Ref<SimWorld> world = Module<SimWorld>();
    for (const auto& ended : _seasonData->ObsoleteSeasons()) world->ResetSeasonRoom(ended.Info().RoomId).Detach();
    if (!IsSeasonOpen()) return {};
    RunSeason();
    if (Season()->IsMaxLevel()) world->ResetSeasonRoom(Season()->Info().RoomId).Detach();
    return {};
}

void SeasonManager::OnLoad() {
    for (const auto& ended : _seasonData->ObsoleteSeasons()) _toShowGuide.insert(ended.EndingGuide());
    UpdateRoof();
}

void SeasonManager::TryStartSeason(int star) {
    if (!_seasonData->StartSeason(star)) return;
    Module<SimWorld>()->LoadRoom(Season()->Info().RoomId).Detach();
    RunSeason();
    UpdateRoof();
}

void SeasonManager::RunSeason() {
    const std::int64_t left = Season()->SecondsLeft();
    Module<Player>()->UpdateSeasonViewTime(left);
    Module<Player>()->SetSeasonView(true, GetButtonImage());
    UpdateButton();
    _countdown = Entry().Timer().OpenCountdownOneSecond(static_cast<double>(left), {this, &SeasonManager::FinishSeason},
                                                        true, {this, &SeasonManager::RefreshSeason});
    AwaitCustomer();
}

void SeasonManager::RefreshSeason(double remaining) {
    const auto seconds = static_cast<std::int64_t>(remaining);
    Module<Player>()->UpdateSeasonViewTime(seconds);
}

void SeasonManager::FinishSeason() {
    _countdown.Close();
    _nextCustomer.Close();
    _toShowGuide.insert(Season()->EndingGuide());
    Module<SimWorld>()->ResetSeasonRoom(_seasonData->FinishSeason()).Detach();
    Module<Player>()->SetSeasonView(false, GetButtonImage());
    UpdateRoof();
}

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
    if (!Season()->IsMaxLevel()) return;
    _toShowGuide.insert(Season()->EndingGuide());
    Module<SimWorld>()->ResetSeasonRoom(Season()->Info().RoomId).Detach();
    UpdateRoof();
}

void SeasonManager::SetPass(int seasonId) {
    _seasonPass.insert(seasonId);
    if (IsSeasonOpen()) ShowProgress();
}

bool SeasonManager::IsSeasonStartGuideOver() const {
    return IsSeasonOpen() && Module<GameGuide>()->CompleteGuide(Season()->Info().StartGuide);
}

void SeasonManager::TryStartSeasonGuide() {
    if (IsSeasonOpen()) _toShowGuide.insert(Season()->Info().StartGuide);
}

void SeasonManager::UpdateButton() const {
    if (Season()->IsCurBonusClaimAble(HasPass())) {
        Module<Player>()->UpdateSeasonViewClaim();
    } else {
        Module<Player>()->UpgradeExpProgress(Season()->CurExp(), Season()->CurMaxExp());
    }
}

void SeasonManager::UpdateRoof() const { Module<SimWorld>()->UpdateSeasonRoof(!IsRoomOpen()).Detach(); }

void SeasonManager::ShowProgress() const {
    UpdateButton();
}

}  // namespace game
