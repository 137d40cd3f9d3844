#include "tools/playtest/Grants.h"

#include "game/shell/player/Player.h"
#include "game/shell/player/PlayerModel.h"

namespace playtest {

using namespace game;

void Give(ItemType item, std::int64_t amount) {
    if (item == ItemType::Cash) {
        std::int64_t& capacity = LoadRecord<PlayerModel>()->CashCapacity;
        capacity = std::max(capacity, Module<Player>()->Cash() + amount);
    }
    Module<Player>()->EarnItem(item, amount);
}

void SetStars(int stars) { Module<Player>()->SetStar(stars); }

}  // namespace playtest
