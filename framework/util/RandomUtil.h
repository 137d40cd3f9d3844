// The game's random draws. Each first seeds the generator from the clock, if the clock has moved.
#pragma once

#include <span>

#include "framework/Framework.h"
#include "platform/core/Math.h"

namespace framework::RandomUtil {

// Both ends included.
float Range(float min, float max);
// Without `max`; `min` when the range is empty.
int Range(int min, int max);
// A point of the disc of radius `unit` round the position, on its level.
Vector3 RandomPositionXZ(Vector3 position, int unit);
// An index chosen by weight; 0 when no weight is positive.
int Rand(std::span<const int> rate);

// One of the items, which must not be none.
template <class Items>
decltype(auto) Pick(Items& items) {
    return items.at(static_cast<std::size_t>(Range(0, static_cast<int>(items.size()))));
}

}  // namespace framework::RandomUtil
