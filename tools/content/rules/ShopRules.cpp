// The shop's tables and screen against the ids and kinds that its code, and other features, count on.
#include "framework/bridges/billing/IAPDataTable.h"
#include "game/shop/GameShop.h"
#include "game/shop/ShopTables.h"
#include "game/shop/orders/PropManager.h"
#include "game/shop/promotions/SeasonGift.h"
#include "game/shop/views/ShopView.h"
#include "game/staff/employees/RecruitingDataTable.h"
#include "game/world/SimWorldConst.h"
#include "tools/content/ContentCheck.h"

namespace {

using namespace game;
using enum ConsumptionType;

// The first loop of ShopProducts takes any negative limitTimes as no limit, but the table below is
// compared for equality, so its unlimited products must hold exactly -1.
constexpr int Unlimited = -1;

// One row states what each product in ids must look like. Ids that differ in any field need a row
// of their own: 14 and 16 cost 120, so 15 at 80 stands apart. Rows that leave price out demand a
// consumptionNumber of 0.
struct KnownProducts {
    std::vector<int> ids;
    // The function of one of the goods.
    std::string_view gives;
    ConsumptionType paidWith;
    int limit;
    int price = 0;
};

// ShopProducts walks these rows last and looks every id up, so taking a product out of the shop's
// table also means taking its id out here.
const KnownProducts Known[] = {
    {{1, 33}, "NoAds", Store, 1},
    {{7, 28, 29}, "Builder", Store, 1},
    {{8, 30, 31}, "Tech", Store, 1},
    {{9, 10, 11, 12}, "GetGem", Store, Unlimited},
    {{13}, "GetEmployee", Video, Unlimited},
    {{14, 16}, "GetEmployee", Gem, Unlimited, 120},
    {{15}, "GetEmployee", Gem, Unlimited, 80},
    {{17}, "GetEmployee", Token, Unlimited, 80},
    {{18, 27, 19, 32}, "SeasonPass", Store, 1},
    {{26}, "GetGem", Store, 1},
    {{34}, "GemBank", Store, Unlimited},
};

// Returns the first of the product's goods whose prop has this function, or null if none has. A
// good that PropList does not know is passed over here, because ShopProducts reports it on the
// product's own row.
const PropModel* GoodOf(const ShopProductModel& product, const PropList& props, std::string_view funcName) {
    for (const IssuingProductModel& good : product.issuingProducts) {
        const PropModel* prop = props.Values.Find(good.productType);
        if (prop && prop->funcName == funcName) return prop;
    }
    return nullptr;
}

// Parameters are kept as text. An index past the end gives nullopt instead of reading outside the
// list, and a caller that compares the result with a number then simply gets false.
std::optional<int> Param(const PropModel& prop, std::size_t index) {
    return index < prop.param.size() ? TryParseNumber<int>(prop.param[index]) : std::nullopt;
}

// An empty optional sorts below every number, so the first comparison turns it away; the second
// alone would let it pass. For a list of three, 0 to 2 are accepted, while -1, 3 and nullopt are
// not.
bool IsIndexOf(std::optional<int> index, const auto& list) { return index >= 0 && index < std::ssize(list); }

}  // namespace

// The order of the loops matters: the products are read first and note which store ids they use,
// and only then can the store's listings be checked for ones that nobody sells.
CONTENT_RULE(ShopProducts) {
    const auto& products = check.Table<ShopProductConfig>("ShopProducts").Values;
    const auto& props = check.Table<PropList>("PropList");
    const auto store = FromJson<IAPDataTable>(Assets::LoadResource<TextAsset>("IAP")->text).PurchaseInfoMap;

    // The store ids claimed by products so far. A second claim of the same id fails to insert,
    // which is how two products that share a listing are found.
    std::set<int> storeIds;
    for (const auto& [id, product] : products) {
        const auto row = check.Row("ShopProducts", id);
        row.Require(!product.issuingProducts.empty(), "hands nothing over");
        for (const auto& [propId, number] : product.issuingProducts) {
            row.Key(props.Values, propId, "prop");
            row.Require(number > 0, "hands over {} of prop {}", number, propId);
        }
        for (const int contained : product.contains) row.Key(products, contained, "product");
        // Only products paid for in the store go on, since for them notes is the key of a listing.
        // A product whose listing is missing stops here too, and claims no store id.
        if (product.consumptionType != Store || !row.Key(store, product.notes, "store product")) continue;
        row.Require(storeIds.insert(product.notes).second, "shares the store id {}", product.notes);
        // The store sells a lasting product once, and restores no consumable.
        const bool consumable = store.ValueOr(product.notes).Consumables != 0;
        // Both directions count. A product with limit -1 needs a listing with Consumables other
        // than 0, and one with limit 1 needs Consumables to be 0. A limit of 0 is still a limit.
        row.Require(consumable == (product.limitTimes < 0), "must be a consumable exactly if it has no limit");
        // Products 9 to 12 must carry their own id in notes, so product 10 needs 10. Other
        // products may point to a listing with a different number.
        const bool isGemPack = id >= 9 && id <= 12;
        row.Require(!isGemPack || product.notes == id, "a gem pack's store id is its own");
    }

    std::set<std::string> skus;
    for (const auto& [id, listing] : store) {
        const auto row = check.At(fmt::format("tables/resources/IAP.json, row {}", id));
        row.Require(storeIds.contains(id), "no product is sold as this");
        // The test for an empty sku comes first, so empty ones never enter the set, and each of
        // them is reported.
        row.Require(!listing.GPSku.empty() && skus.insert(listing.GPSku).second, "needs a sku of its own");
        row.Require(listing.GPSku.find_first_of(",|") == std::string::npos, "a sku cannot hold ',' or '|'");
    }

    for (const KnownProducts& known : Known) {
        for (const int id : known.ids) {
            const auto row = check.Row("ShopProducts", id);
            // A missing product is reported once and skipped, which is what allows the result of
            // Find to be dereferenced below.
            if (!row.Key(products, id, "product")) continue;
            const ShopProductModel& product = *products.Find(id);
            row.Require(GoodOf(product, props, known.gives), "must give a \"{}\" prop", known.gives);
            row.Require(product.limitTimes == known.limit, "must have the limit {}", known.limit);
            // Kind and amount are checked together, so 120 of the wrong currency fails just as 80
            // gems for product 14 would.
            row.Require(product.consumptionType == known.paidWith && product.consumptionNumber == known.price,
                        "must be of payment kind {} and cost {}", static_cast<int>(known.paidWith), known.price);
        }
    }

    for (const SeasonGift& gift : SeasonGifts) {
        for (const int id : gift.shopProductIds) {
            // An id without a product falls back to a default one that has no goods, so GoodOf
            // returns null and the requirement fails in the usual way.
            const PropModel* pass = GoodOf(products.ValueOr(id), props, "SeasonPass");
            check.Row("ShopProducts", id)
                .Require(pass && Param(*pass, 0) == gift.seasonId, "must give the pass of season {}", gift.seasonId);
        }
    }
}

CONTENT_RULE(ShopProps) {
    const auto& props = check.Table<PropList>("PropList").Values;
    for (const auto& [id, prop] : props) {
        const auto row = check.Row("PropList", id);
        const std::string& function = prop.funcName;
        row.Require(PropManager::HasFunction(function), "there is no function \"{}\"", function);
        // These effects are not saved. The others are, and would be given again at every start.
        const bool unsaved = function == "NoAds" || function == "Addon" || function == "SeasonPass";
        // An equality, so it fails both ways: for a "NoAds" prop that is not permanent and for a
        // "GetGem" prop that is.
        row.Require(prop.permanent == unsaved, "must {}be permanent", unsaved ? "" : "not ");

        if (function == "Addon") {
            // This asks only whether both parameters are there as numbers, so a kind or value of 0
            // passes.
            row.Require(Param(prop, 0) && Param(prop, 1), "needs a kind and a value");
            row.Require(IsIndexOf(prop.modelType, SimWorldConst::ExhibitInfoDict), "names no exhibit");
        } else if (function == "GetEmployee") {
            const auto& channels = check.Table<RecruitingDataTable>("Recruiting").RecruitingInfos;
            // The first parameter is a position in the list of channels, counted from 0, and not
            // an id.
            row.Require(IsIndexOf(Param(prop, 0), channels), "names no recruiting channel");
        }
    }
    // The profit boost and the offline earnings ask for these by id.
    for (int id = 2; id <= 6; ++id) {
        // Props 2 and 3 must raise the revenue, and 4, 5 and 6 the vault's capacity.
        const AddonType kind = id <= 3 ? AddonType::RevenueAddRatio : AddonType::VaultCapacityAddRatio;
        // Should the id be missing, the default prop has no "Addon" function and fails the check
        // below.
        const PropModel prop = props.ValueOr(id);
        check.Row("PropList", id)
            .Require(prop.funcName == "Addon" && Param(prop, 0) == static_cast<int>(kind),
                     "must be an add-on of kind {}", static_cast<int>(kind));
    }
}

CONTENT_RULE(ShopScreen) {
    const auto place = check.At("shop/shop.xml");
    // The rule makes a screen of its own to search through its components, and has to destroy it
    // at the end. An early return added in between would leave it behind.
    const Ref<SceneObject> screen = Assets::Load<Template>("Views/ShopView")->Instantiate(nullptr, false);
    SceneObject& list = screen->GetComponentInChildren<ScrollView>(Include::Inactive)->content->Node();
    SceneObject& tabs = screen->GetComponentInChildren<NavigationBar>(Include::Inactive)->Node();
    for (const char* section :
         {GameShop::Default_GemView, GameShop::Default_BuilderView, GameShop::Default_TechView,
          GameShop::Default_CapacityView, GameShop::Default_EmployeeView, GameShop::Default_Profit}) {
        // The same name is sought twice, under the scrolled content and under the navigation bar.
        // Renaming a node in one place only breaks the pair.
        place.Require(list.Find(section) && tabs.Find(section), "needs a section and a tab named {}", section);
    }
    for (const auto& button : screen->GetComponentsInChildren<ShopButton>(Include::Inactive)) {
        // Array buttons are left out, so their product ids are not checked here.
        if (button.As<ShopArrayButton>()) continue;
        place.Key(check.Table<ShopProductConfig>("ShopProducts").Values, button->ShopProductId(), "product");
    }
    screen->Destroy();
}
