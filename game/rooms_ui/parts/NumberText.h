// How the room panels write fractions and prices.
#pragma once

#include <string>

namespace game::NumberText {

// With so many decimals; halves round away from zero.
std::string Fixed(float value, int decimals);
// Two decimals, and no digit before the point below 1: ".50".
std::string Efficiency(float value);
// "+120" in the colour of earnings.
std::string Gain(const std::string& amount);

}  // namespace game::NumberText
