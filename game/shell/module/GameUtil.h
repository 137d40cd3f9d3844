// Small rules and records that many features share.
#pragma once

#include <cmath>

#include "platform/core/Math.h"

namespace game {

namespace GameUtil {

inline constexpr int TwoMinGem = 1;
// No notification is scheduled for a wait shorter than this many seconds.
inline constexpr int NotificationThrehold = 60;

// The gems that skip a wait of `seconds`: every started minute is paid for.
inline int Time2GemNumber(double seconds) {
    return seconds > 0 ? platform::ToInt(std::ceil(seconds / 60)) * TwoMinGem : 0;
}

}  // namespace GameUtil

// Where the camera goes to show a room.
struct RoomCameraInfo {
    static const RoomCameraInfo Default;

    float cameraSize = 0;
    platform::Vector3 cameraPos{0};
};
inline const RoomCameraInfo RoomCameraInfo::Default{};

}  // namespace game
