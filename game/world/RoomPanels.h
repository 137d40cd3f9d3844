// What the world needs of the room panels.
//
// The world makes the one class registered in Registry<RoomPanels> while it initialises. That class registers the
// view-event handlers of rooms and panels in Init, and opens its views through the world's ShowUI, so that they are
// closed with the world's dialogs.
#pragma once

#include "game/Namespace.h"
#include "platform/core/Math.h"
#include "platform/core/Task.h"

namespace game {

class SimWorld;

class RoomPanels : public Object {
public:
    // The world's data exists by now; its rooms' scene objects do not.
    virtual void Init(SimWorld& world) = 0;

    virtual Task<> OpenRoomUI(int roomId) = 0;
    virtual Task<> ShowVaultStatsView() = 0;

    // Open panels must follow: the room has its new level; the cash has changed; a room has lost its employee; a
    // seasonal room was reset.
    virtual void OnUpgradeFinished(int roomId) = 0;
    virtual void OnCashChange() = 0;
    virtual Task<> OnEmployeeRemoved() = 0;
    virtual Task<> OnSeasonRoomReset() = 0;

    // Where on the open panel a milestone's reward and star fly from; zero without one.
    virtual Vector3 GetViewMilestonePos(int milestone) const = 0;
    virtual Vector3 GetViewStarPos(int milestone) const = 0;
};

}  // namespace game
