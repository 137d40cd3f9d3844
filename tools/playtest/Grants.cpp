#include "tools/playtest/Grants.h"

#include "game/shell/player/Player.h"
#include "game/shell/player/PlayerModel.h"
#include "game/shop/ShopRecords.h"
#include "tools/playtest/Playtest.h"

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

void SkipGiftPacks(Playtest& game) {
    game.EditSave<game::PromotionData>([](game::PromotionData& promotions) {
        for (const char* key : {"AdsFreePack_Promotion", "WelcomePack_Promotion"}) {
            std::erase_if(promotions.PromotionInfos, [key](const auto& info) { return info.Key == key; });
            promotions.PromotionInfos.push_back({key, R"({"purchase":true})"});
        }
    });
}

}  // namespace playtest
