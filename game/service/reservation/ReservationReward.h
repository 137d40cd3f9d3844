// Pays one reward of an appointment or a team event, and reports it to analytics under that source.
#pragma once

#include "game/shell/player/Player.h"
#include "game/shell/track/GameTrack.h"

namespace game {

inline void PayReservationReward(const char* source, ItemType item, std::int64_t amount,
                                 std::optional<RewardAnimationData> flight) {
    Module<Player>()->EarnItem(item, amount, flight);
    Module<GameTrack>()->ResourceTrack({.resType = item, .resSrouce = source, .quantity = static_cast<int>(amount)});
}

}  // namespace game
