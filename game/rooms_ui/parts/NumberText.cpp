#include "game/rooms_ui/parts/NumberText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace game::NumberText {

std::string Fixed(float value, int decimals) {
    // Only seven digits of a float mean anything: 1.005 is a half, although it is stored a little below that.
    const double scale = std::pow(10, decimals);
    const std::string digits = fmt::format("{:.7g}", value * scale);
    double scaled = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), scaled);
    const double rounded = std::round(scaled);
    return fmt::format("{:.{}f}", rounded == 0 ? 0 : rounded / scale, decimals);
}

std::string Efficiency(float value) {
    const std::string text = Fixed(value, 2);
    return text.starts_with('0') ? text.substr(1) : text;
}

std::string Gain(const std::string& amount) { return fmt::format("<color=#12E246>+{}</color>", amount); }

}  // namespace game::NumberText
