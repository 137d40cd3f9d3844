/*
 * Changes the player's record or the world directly for testing. The commands do not check for a
 * debug run themselves, so callers pass them through Run.
 */
#include "game/shell/debug/Cheats.h"

#include "framework/bridges/native/NativePlatformManager.h"
#include "game/shell/player/Player.h"
#include "game/shell/player/PlayerModel.h"
#include "game/world/SimWorld.h"

namespace game::Cheats {
namespace {

constexpr int GemGift = 10'000;
constexpr int HugeCapacity = 100'000'000;
constexpr int FirstSalon = 301;

}  // namespace

void Run(const Action& cheat) {
    if (Entry().NativePlatform().DebugMode()) cheat();
}

void FillCash() {
    const auto wallet = LoadRecord<PlayerModel>();
    // Earns a whole capacity, not just the difference to what is held.
    wallet->EarnItem(ItemType::Cash, wallet->CashCapacity, true);
}

void AddGems() { LoadRecord<PlayerModel>()->EarnItem(ItemType::Gem, GemGift, true); }

void RaiseCapacity() {
    const auto wallet = LoadRecord<PlayerModel>();
    // Saved before the menu is refreshed.
    wallet->CashCapacity = HugeCapacity;
    SaveRecord(wallet);
    Module<Player>()->RefreshMainMenuView();
}

void PlaceThumbUp() { Module<SimWorld>()->ThumbUp(FirstSalon, 1); }

}  // namespace game::Cheats
