/*
 * Groups digits in threes, after cutting long amounts down to whole millions.
 */
#include "framework/util/UnitConversion.h"

namespace framework::UnitConversion {

std::string Convert(std::string_view num) {
    constexpr std::size_t MillionsFrom = 9, MillionDigits = 6, Group = 3;

    std::string text;
    if (num.starts_with('-')) {
        text = "-";
        num.remove_prefix(1);
    }
    const bool millions = num.size() >= MillionsFrom;
    // Cut, not rounded: "1234999999" leaves "1234" and becomes "1,234M". The sign is already off,
    // so it does not count as a digit.
    if (millions) num.remove_suffix(MillionDigits);
    for (std::size_t i = 0; i < num.size(); ++i) {
        if (i > 0 && (num.size() - i) % Group == 0) text += ',';
        text += num[i];
    }
    return millions ? text + 'M' : text;
}

}  // namespace framework::UnitConversion
