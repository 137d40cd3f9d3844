/*
 * Registers the shop, its gift packs and the gem bank, with the records they keep. Orders, the
 * backpack and promotions are separate models, so each is entered by itself.
 */
#include "app/Classes.h"
#include "game/shop/ShopRecords.h"
#include "game/shop/gembank/GemBank.h"
#include "game/shop/gembank/GemBankViews.h"
#include "game/shop/promotions/PromotionNotice.h"
#include "game/shop/promotions/PromotionView.h"
#include "game/shop/views/ShopMenuButton.h"
#include "game/shop/views/ShopView.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ComponentClasses.h"

namespace app {

void RegisterShopClasses() {
    using namespace game;
    ComponentClasses::Add<GameShop, ShopView, ShopButton, ShopArrayButton, ShopMenuButton>();
    ComponentClasses::Add<LimitedTimeGiftPackNotice, LimitedTimeGiftPackView, SeansonNotice, SeasonGiftView>();
    Registry<IDataModel>::Add<OrderRecord>();
    Registry<IDataModel>::Add<ShopBackpack>();
    Registry<IDataModel>::Add<PromotionData>();

    // The gem bank forms a group of its own, with its model next to its components.
    ComponentClasses::Add<GemBank, GemBankBtnView, GemBankView, GemBankToastView>();
    Registry<IDataModel>::Add<GemBankModel>();
}

}  // namespace app
