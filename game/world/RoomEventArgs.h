// The small records that pass between the world, its rooms and their panels.
#pragma once

#include <cstdint>

#include "framework/ui/UIParameter.h"
#include "game/Namespace.h"
#include "platform/core/Object.h"

namespace game {

class RoomData;
class SimWorldData;

// What every room panel is opened with.
struct RoomViewData : UIArgs {
    static std::shared_ptr<RoomViewData> Create(RoomData& room, int etc = 0);

    Ref<RoomData> roomData;
    Ref<SimWorldData> simWorldData;
    // Not 0 opens the vault panel on its statistics.
    int etc = 0;
};

struct UpgradeRoomEventArg {
    int roomId = 0;
    int addonId = 0;
};

struct RoomRequireEventArg {
    int requireRoomId = 0;
    int requireRoomLevel = 0;
    int requireTechId = 0;
    int requireTechLevel = 0;
};

struct RoomEmployeeEventArg {
    int roomId = 0;
    int oldRoomId = 0;
    std::uint32_t employee = 0;
};

struct CleanRoomTargetEventArg {
    int cubeId = 0;
    int targetIndex = 0;
};

}  // namespace game
