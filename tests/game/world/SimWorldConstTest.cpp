/*
 * Pins the world's plain formulas and tables to numbers: what a wait costs, how much a speed-up
 * cuts, the integers behind the addon kinds, and the match between the two lists of each room
 * property and the lookup from a kind back to its property. No world is launched, so a failure
 * here lies in the constants themselves.
 */
#include "game/world/SimWorldConst.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace game;
using namespace game::SimWorldConst;

TEST(SimWorldConstTest, ConvertsWaitsInSteps) {
    // One gem to begin with and one more for each full minute; a negative wait costs the same as
    // none.
    for (const auto& [seconds, gems] : {std::pair{-5, 1}, {0, 1}, {59, 1}, {60, 2}, {3600, 61}})
        EXPECT_EQ(TimeToGem(seconds), gems);
    // The cuts fit a fifth of the total, rounded down to whole minutes and never below 600: 7199 /
    // 5 is 1439, which leaves 23 minutes, or 1380.
    for (const auto& [total, cut] : {std::pair{10, 600}, {3299, 600}, {3300, 660}, {7199, 1380}})
        EXPECT_EQ(TimeToSpeedUp(total), cut);
}

TEST(SimWorldConstTest, AddonKindsKeepTheirStoredNumbers) {
    EXPECT_EQ(static_cast<int>(AddonType::RevenueAddRatio), 51);
    EXPECT_EQ(static_cast<int>(AddonType::CustomerSpeedAddRatio), 122);
    EXPECT_EQ(static_cast<int>(AddonType::VaultCapacityAddRatio), 145);
    // 122 is a named kind, yet it belongs to no room property.
    for (const int feedsNothing : {-1, 0, 122, 146}) EXPECT_FALSE(RoomAddonProperty(AddonType(feedsNothing)));
}

// A kind in the list of another property would change a formula without ever causing it to be computed again.
TEST(SimWorldConstTest, EveryListedKindFeedsThePropertyOfItsList) {
    // Without these counts, lists that had all become empty would pass the loops below unnoticed.
    int ratioLists = 0, valueLists = 0;
    for (int sector = 0; sector <= static_cast<int>(SectorType::Fish); ++sector) {
        for (int index = 0; index < RoomPropertyCount; ++index) {
            const auto property = RoomPropertyType(index);
            const auto ratios = RoomPropertyAddonRatioList(SectorType(sector), property);
            const auto values = RoomPropertyAddonValueList(SectorType(sector), property);
            ratioLists += !ratios.empty();
            valueLists += !values.empty();
            for (const auto& list : {ratios, values}) {
                for (const AddonType type : list) EXPECT_EQ(RoomAddonProperty(type), property) << AddonTypeName(type);
            }
        }
    }
    EXPECT_EQ(ratioLists, 66);
    EXPECT_EQ(valueLists, 72);
}

}  // namespace
