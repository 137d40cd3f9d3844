// The things that the wallet holds, and their icons.
#pragma once

#include <string>

#include "platform/core/Describe.h"

namespace game {

enum class ItemType { Cash = 1, Gem = 2, Token = 3, AdCoupon = 4 };
DESCRIBE_ENUM(ItemType, Cash, Gem, Token, AdCoupon)

// Tables give item types as plain numbers, so any value can turn up.
constexpr bool IsDefined(ItemType type) { return type >= ItemType::Cash && type <= ItemType::AdCoupon; }

namespace GameItem {

// The address of the icon of "Cash", "Gem", "Token", "AdCoupon" or "Star". Both throw for anything else.
std::string Icon(std::string_view itemName);
std::string TypeIcon(ItemType type);

}  // namespace GameItem

}  // namespace game
