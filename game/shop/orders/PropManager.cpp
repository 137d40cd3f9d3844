/*
 * Looks up a good's `funcName` in a table and runs the handler found there. Issue serves a good
 * just obtained, and ApplyOwned the permanent ones in the backpack. Both end in Apply, and a null
 * `product` tells the handlers that there is no purchase to track. A faulty row throws, so a
 * caller with several goods has to guard each one.
 */
#include "game/shop/orders/PropManager.h"

#include "framework/bridges/ads/AdsManager.h"
#include "game/goals/seasons/SeasonManager.h"
#include "game/shell/player/Player.h"
#include "game/shell/track/GameTrack.h"
#include "game/shop/GameShopData.h"
#include "game/shop/ShopTables.h"
#include "game/shop/gembank/GemBank.h"
#include "game/staff/employees/EmployeeManager.h"
#include "game/staff/technology/TechnologyTree.h"
#include "game/world/SimWorld.h"

namespace game::PropManager {
namespace {

// `at` throws when the row has too few parameters, where `[]` would read past the end.
int Param(const IssuingInfo& good, std::size_t index) { return Parse<int>(good.propModel.param.at(index)); }

void GiveGems(const IssuingInfo& good, int gems) {
    Module<Player>()->EarnItem(ItemType::Gem, gems, RewardAnimationData::Create(good.effectPosition));
    if (!good.product) return;
    Module<GameTrack>()->ResourceTrack({.resType = ItemType::Gem,
                                        .resSrouce = "purchase",
                                        .quantity = gems,
                                        .shopDescription = good.productDescription});
}

// The payment decides what is tracked: a video only brings an employee, while gems and tokens are
// also spent. A store purchase matches no branch and tracks nothing here.
void TrackEmployee(const ShopProductModel& product, int quality) {
    const auto gain = [quality](const char* source) {
        Module<GameTrack>()->EmployeeTrack({.resSrouce = source, .quality = quality});
    };
    const auto spend = [&product](ItemType item, const char* source) {
        Module<GameTrack>()->ResourceTrack({ResourceTrackType::Consume, item, source, product.consumptionNumber});
    };
    if (product.consumptionType == ConsumptionType::Video) {
        gain("employee_ad");
    } else if (product.consumptionType == ConsumptionType::Gem) {
        gain("employee_shop");
        spend(ItemType::Gem, "gem_gacha");
    } else if (product.consumptionType == ConsumptionType::Token) {
        spend(ItemType::Token, "token_gacha");
        gain("employee_token");
    }
}

void OnNoAds(const IssuingInfo&) { Entry().Ads().SetAdsFree(true); }

void OnAddon(const IssuingInfo& good) {
    const UpdateAddonArg change{static_cast<AddonType>(Param(good, 0)), 0, static_cast<float>(Param(good, 1))};
    Module<SimWorld>()->UpdateBuffAddonType({&change, 1});
    Module<SimWorld>()->AddExhibit(good.propModel.modelType).Detach();
}

void OnBuilder(const IssuingInfo& good) {
    const auto world = Module<SimWorld>();
    // The count is read again on each round, so the loop ends at MaxSlots and the rest is dropped:
    // with 3 tools and a `productNumber` of 2, one is added.
    for (int i = 0; i < good.productNumber && world->GetUpgradeTools() < MaxSlots; ++i) world->AddUpgradeTools();
}

void OnTech(const IssuingInfo& good) {
    const auto research = Module<TechnologyTree>();
    for (int i = 0; i < good.productNumber && research->IncubatorCount() < MaxSlots; ++i) research->AddIncubator();
}

void OnGetEmployee(const IssuingInfo& good) {
    const auto staff = Module<EmployeeManager>();
    const auto employee = staff->RecruitEmployee(Param(good, 0));
    if (good.product) TrackEmployee(*good.product, employee->Quality);
    staff->HireEmployee(employee);
    // The employee is hired by now, so the view can run on without being awaited.
    staff->ShowObtainEmployeeView(employee).Detach();
}

void OnGetGem(const IssuingInfo& good) { GiveGems(good, good.productNumber); }

void OnSeasonPass(const IssuingInfo& good) { Module<SeasonManager>()->SetPass(Param(good, 0)); }

// Paid out and emptied together, so that no save holds the same gems in both places.
void OnGemBank(const IssuingInfo& good) {
    const auto bank = Module<GemBank>();
    // The amount is what the bank holds, not `productNumber`, and it must be read before OnClaim
    // empties the bank: a bank of 230 pays out 230 gems.
    GiveGems(good, bank->GetCurrent());
    bank->OnClaim();
}

struct PropFunction {
    std::string_view name;
    void (*apply)(const IssuingInfo&);
};
// Apply and HasFunction both search this table, so a name counts as known exactly when it can be
// applied. The names must match the `funcName` of the prop rows.
constexpr PropFunction Functions[] = {
    {"NoAds", OnNoAds},           {"Addon", OnAddon},
    {"Builder", OnBuilder},       {"Tech", OnTech},
    {"GetGem", OnGetGem},         {"GetEmployee", OnGetEmployee},
    {"SeasonPass", OnSeasonPass}, {"GemBank", OnGemBank},
};

void Apply(const IssuingInfo& good) {
    const PropModel& prop = good.propModel;
    const auto function = std::ranges::find(Functions, prop.funcName, &PropFunction::name);
    if (function == std::end(Functions)) throw Error("Prop {} has no function \"{}\"", prop.propId, prop.funcName);
    function->apply(good);
}

}  // namespace

void Issue(GameShopData& shopData, const IssuingInfo& good) {
    // The prop is entered first, so if Apply throws, it is still owned and ApplyOwned tries it
    // again.
    if (good.propModel.permanent) shopData.AddProp(good.propModel.propId);
    Apply(good);
}

void ApplyOwned(const GameShopData& shopData) {
    // Only the prop is given, so `product` is null and `productNumber` is 1. The guard lets the
    // other props through when one throws.
    for (const PropModel* prop : shopData.GetPermanentProps()) Guard([prop] { Apply({*prop}); });
}

bool HasFunction(std::string_view funcName) { return std::ranges::count(Functions, funcName, &PropFunction::name) > 0; }

}  // namespace game::PropManager
