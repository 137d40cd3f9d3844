/*
 * Builds icon addresses from a small table of item names. TypeIcon looks up the enum member's own
 * name, so each ItemType needs a row spelled exactly like it.
 */
#include "game/shell/player/ItemType.h"

#include "platform/core/Error.h"

namespace game::GameItem {

std::string Icon(std::string_view itemName) {
    // "AdCoupon" shares the picture of "Token", and "Star" leads to icon_common_star_02.png.
    static constexpr std::pair<std::string_view, std::string_view> Pictures[] = {
        {"Cash", "cash"}, {"Gem", "gem"}, {"Token", "token"}, {"AdCoupon", "token"}, {"Star", "star_02"}};
    for (const auto& [name, picture] : Pictures) {
        if (name == itemName) return fmt::format("Assets/GameRes/UI/Atlas/Common/Public/icon_common_{}.png", picture);
    }
    throw platform::Error("The item \"{}\" has no icon", itemName);
}

std::string TypeIcon(ItemType type) { return Icon(platform::EnumName(type)); }

}  // namespace game::GameItem
