/*
 * Pins down how numbers are rounded and written as text, digit for digit.
 */
#include "game/rooms_ui/parts/NumberText.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(NumberTextTest, HalvesRoundAwayFromZero) {
    // As a float, 1.005 lies slightly below its half, yet it must give 1.01; -0.2 must lose its
    // sign along with its digits.
    const std::tuple<float, int, const char*> cases[] = {
        {0.125f, 2, "0.13"}, {1.005f, 2, "1.01"}, {12.345f, 2, "12.35"}, {12.34f, 1, "12.3"},
        {2.5f, 0, "3"},      {-2.5f, 0, "-3"},    {-0.2f, 0, "0"},       {5000000, 0, "5000000"},
    };
    for (const auto& [value, decimals, text] : cases) EXPECT_EQ(NumberText::Fixed(value, decimals), text);
}

TEST(NumberTextTest, EfficiencyDropsItsLeadingZero) {
    EXPECT_EQ(NumberText::Efficiency(0.5f), ".50");
    EXPECT_EQ(NumberText::Efficiency(0.999f), "1.00");
}

}  // namespace
}  // namespace game
