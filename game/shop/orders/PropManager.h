// Turns the goods of a product into their effect on the game. Permanent ones go into the backpack, and since their
// effects are not saved they are applied again at every start.
#pragma once

#include <string>

#include "game/Namespace.h"
#include "platform/core/Math.h"

namespace game {

class GameShopData;
struct PropModel;
struct ShopProductModel;

// One good on its way to the player.
struct IssuingInfo {
    const PropModel& propModel;
    // Null for what is owned already.
    const ShopProductModel* product = nullptr;
    int productNumber = 1;
    // The store's name for the purchase.
    std::string productDescription;
    Vector3 effectPosition{0};
};

namespace PropManager {

// The most builders, and the most research slots, that a player can have.
inline constexpr int MaxSlots = 4;

// The effect is there, and saved, when this returns. Throws for a row whose function or parameters make no sense.
void Issue(GameShopData& shopData, const IssuingInfo& good);
void ApplyOwned(const GameShopData& shopData);
bool HasFunction(std::string_view funcName);

}  // namespace PropManager
}  // namespace game
