// A fixture for the running game in which things are bought.
#pragma once

#include "game/shop/GameShop.h"
#include "game/shop/ShopRecords.h"
#include "platform/sdk/SdkScript.h"
#include "tests/support/WorldTest.h"

class ShopTest : public WorldTest {
protected:
    static game::GameShop& Shop() { return *game::Module<game::GameShop>(); }
    static std::int64_t Gems() { return Wallet().GetItem(game::ItemType::Gem); }
    static platform::SdkScript& Sdk() { return platform::Static<platform::SdkScript>(); }

    // Taps a store product's button, and lets the store give that answer.
    void TapToBuy(std::string_view button, platform::StoreAnswer answer = platform::StoreAnswer::Buy) {
        Sdk().store = {answer};
        game.Tap(button);
        game.Wait(1.1);
        EXPECT_TRUE(Sdk().store.empty()) << button << " did not reach the store";
    }
    // As a feature would, without a screen.
    void Order(int product, platform::StoreAnswer answer = platform::StoreAnswer::Buy) {
        Sdk().store = {answer};
        const platform::Task<> order = Shop().CreateProductOrder(product);
        game.Expect("the order to end", [&] { return order.IsDone(); });
        game.Wait(0.5);
        Sdk().store.clear();
    }
    int TimesBought(int product) {
        const auto& items = game.Record<game::OrderRecord>().items;
        const auto item = std::ranges::find(items, product, &game::OrderRecordItem::shopOrderId);
        return item == items.end() ? 0 : item->purchaseNumber;
    }
    // From the next launch on, rooms worth well over the 16 stars that the shop's features ask for.
    void SaveStars() { SaveLevels({{301, 3}, {302, 3}, {401, 3}}); }
};
