// Missions lead the player through the game, one goal at a time. A new game has none until the tutorial switches them
// on.
#pragma once

#include "game/goals/missions/MissionManager.h"
#include "game/shell/module/GameModule.h"
#include "game/world/WorldTypes.h"

namespace game {

class MissionItemView;

// What has happened in the world, for the running mission.
struct MissionNews {
    Signal<> buildingComplete;
    Signal<> techComplete;
    Signal<> upgradeRoomAddon;
    Signal<SectorType> completeService;
};

class GameMission : public GameModule {
public:
    // With so many stars at launch, missions switch themselves on.
    static constexpr int ActiveStar = 3;

    Task<> Load() override;

    void Active();
    Task<> ShowMissionView();
    // Null while missions are off, between two, and after the last.
    const IMissionUnit* MissionUnit() const { return _missionManager->MissionUnit().get(); }
    MissionNews& News() { return _news; }

private:
    void Init() override;

    void StartMissions();
    void ShowItem();
    Task<> OnReceiveReward(int missionId);
    Task<> OnGotoMission();
    Task<> OnPurchaseProduct(int shopProductId);

    std::optional<MissionManager> _missionManager;
    MissionNews _news;
    Ref<MissionItemView> _missionItemView;
    bool _enable = false;
};

}  // namespace game
