// Where the animation of a gain starts.
#pragma once

#include "platform/core/Math.h"

namespace game {

struct RewardAnimationData {
    static RewardAnimationData Create(platform::Vector3 position, bool worldEffect = false) {
        return {position, worldEffect};
    }

    // A point of the world with `worldEffect`; else the position of a node of a view.
    platform::Vector3 spawnPosition{0};
    // The amount pops up over the world, in place of icons that fly to the resource bar.
    bool worldEffect = false;
};

}  // namespace game
