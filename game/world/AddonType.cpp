#include "game/world/AddonType.h"

#include <algorithm>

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

std::optional<AddonType> ParseAddonType(std::string_view name) {
    const auto found = std::ranges::find(Names, name);
    if (found == std::end(Names)) return std::nullopt;
    return static_cast<AddonType>(found - std::begin(Names));
}

}  // namespace game
