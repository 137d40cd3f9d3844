// The text of an amount: "1,234,567", and whole millions from nine digits on: "1,234M".
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace framework::UnitConversion {

// Takes the decimal digits of a whole number, with or without a minus sign.
std::string Convert(std::string_view num);

template <std::integral T>
std::string Convert(T num) {
    return Convert(std::to_string(num));
}

}  // namespace framework::UnitConversion
