// Turns what happens in the game into analytics and attribution events.
#pragma once

#include "game/shell/module/GameModule.h"
#include "game/shell/track/TrackInfo.h"

namespace framework {
struct AdEventObject;
}

namespace game {

struct TrackRecord;

class GameTrack : public GameModule {
public:
    Task<> Load() override;

    void ResourceTrack(const ResourceTrackInfo& info);
    void EmployeeTrack(const EmployeeTrackInfo& info);
    void SkillTrack(const SkillTrackInfo& info);
    void RewardVideoTrack(const AdTrackInfo& info);
    // The RewardVideoTrack of a video button that has come into view.
    void VideoButtonTrack(std::string page);
    void GuideTrack(const GuideTrackInfo& info);
    void PuchaseTrack(const PurchaseTrackInfo& info);
    void LevelUpTrack(const LevelUpTrackInfo& info);
    void TechUpTrack(const TechUpTrackInfo& info);
    void VaultCapacityTrack();
    void NetworkTrack();

private:
    void Init() override;
    void OnApplicationPause(bool paused) override;

    void OnAdEvent(const AdEventObject& event);
    void TrackFirstPurchase(const PurchaseTrackInfo& info);
    void TrackStarThresholds();
    void TrackTechLevels(const TechUpTrackInfo& info);

    std::shared_ptr<TrackRecord> _trackRecord;
    int _lastLevel = 0;
    bool _active = false;
};

}  // namespace game
