/*
 * Turns add-on kinds into text and back through one table, built from the same macro list as the
 * enum, so that an entry's position is its enumerator's value.
 */
#include "game/world/AddonType.h"

#include <algorithm>

#include "platform/core/Parse.h"

namespace game {
namespace {

constexpr std::string_view Names[] = {
#define QUILBET_NAME(name) #name,
    QUILBET_ADDON_TYPES(QUILBET_NAME)
#undef QUILBET_NAME
};

}  // namespace

std::string_view AddonTypeName(AddonType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(Names) ? Names[index] : "Unknown";
}

void FromText(std::string_view text, AddonType& type) {
    if (const auto number = platform::TryParseNumber<int>(text)) {
        // A number is taken as it stands, without a look at the table: "33" gives
        // ServeTimeSubRatio.
        type = static_cast<AddonType>(*number);
        return;
    }
    const auto found = std::ranges::find(Names, text);
    if (found == std::end(Names)) throw platform::Error("\"{}\" is no kind of add-on", text);
    type = static_cast<AddonType>(found - std::begin(Names));
}

}  // namespace game
