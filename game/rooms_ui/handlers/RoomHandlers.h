// The controller of the room panels. A panel only posts events; here they become operations of the world, and the open
// panels are then brought up to date.
#pragma once

#include <vector>

#include "game/world/RoomEventArgs.h"
#include "game/world/RoomPanels.h"

namespace game {

class AddonPanel;
class RoomPanel;

class RoomHandlers : public RoomPanels {
public:
    void Init(SimWorld& world) override;

    Task<> OpenRoomUI(int roomId) override { return Open(roomId, false); }
    Task<> ShowVaultStatsView() override;

    void OnUpgradeFinished(int roomId) override;
    void OnCashChange() override;
    Task<> OnEmployeeRemoved() override { return OnEmployeeChanged(); }
    Task<> OnSeasonRoomReset() override;

    Vector3 GetViewMilestonePos(int milestone) const override;
    Vector3 GetViewStarPos(int milestone) const override;

private:
    using ViewData = std::shared_ptr<RoomViewData>;

    template <class View, class Function>
    void On(View::Events event, Function function);
    // The events that every panel or row with an upgrade offer has.
    template <class View>
    void AnswerOffer(View::Events upgrade);
    // Those, and its close and requirement events.
    template <class View>
    void AnswerPanel(View::Events upgrade = View::Events::Upgrade);

    // Opening and closing

    // The panel that fits the room. With `lookAtSite`, the camera is held on a room that is not built.
    Task<> Open(int roomId, bool lookAtSite);
    Task<> OpenBuildingPanel(ViewData data, bool lookAtSite);
    template <class View>
    Task<> Show(ViewData data);
    template <class View>
    Task<> ClosePanel();
    template <class View>
    Task<> FollowRequirement(RoomRequireEventArg missing);
    Task<> ReleaseCameraWithBuildingPanel();

    std::vector<Ref<RoomPanel>> OpenPanels() const;
    Ref<AddonPanel> OpenAddonPanel() const;
    void RefreshPanels() const;
    // And the row of that room, when it is a cube whose upgrade has just started or been shortened, lights up.
    void RefreshPanels(int changedRoomId) const;

    // Changes to the world

    Task<> Upgrade(UpgradeRoomEventArg request);
    Task<> Finish(UpgradeRoomEventArg request);
    Task<> SpeedUpByVideo(int roomId);
    void BuyAddon(UpgradeRoomEventArg request);
    void SetCleanTarget(CleanRoomTargetEventArg choice);
    Task<> ChangeEmployee(RoomEmployeeEventArg move);
    Task<> OnEmployeeChanged();
    Task<> GoHiring();
    Task<> RefillByVideo();
    Task<> RefillWithGems();
    void Refill(std::int64_t cash);

    Ref<SimWorld> _world;
};

}  // namespace game
