// The table "Roulette": the sectors of the lucky wheel.
#pragma once

#include "framework/tables/DataTableManager.h"
#include "game/Namespace.h"
#include "game/shell/player/ItemType.h"
#include "platform/core/Math.h"

namespace game {

struct RouletteInfo {
    // The reward types that follow those of the wallet's items.
    static constexpr int RareEmployee = 5;
    static constexpr int EpicEmployee = 6;

    std::optional<ItemType> Item() const {
        const auto item = static_cast<ItemType>(rewardType);
        return IsDefined(item) ? std::optional(item) : std::nullopt;
    }
    int Amount(int stars) const {
        return dynamicParam > 0 ? ToInt(std::ceil(dynamicParam * static_cast<float>(stars))) : rewardNumber;
    }

    int rewardName = 0;
    // Its weights in the two kinds of spin.
    int videoProbability = 0;
    int gemProbability = 0;
    // Its middle, anticlockwise from the top, and its width, in degrees.
    float angle = 0;
    float offset = 0;
    int rewardType = 0;
    int rewardNumber = 0;
    // Above 0 this is the amount for each star, in place of `rewardNumber`.
    float dynamicParam = 0;

    DESCRIBE(RouletteInfo, (), rewardName, videoProbability, gemProbability, angle, offset, rewardType, rewardNumber,
             dynamicParam)
};

struct RouletteDataTable : DataTable<RouletteInfo> {
    static const std::vector<RouletteInfo>& Sectors() { return Table<RouletteDataTable>("Roulette").RouletteInfos; }

    std::vector<RouletteInfo> RouletteInfos;
    DESCRIBE(RouletteDataTable, (), RouletteInfos)
};

}  // namespace game
