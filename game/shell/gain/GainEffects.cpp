/*
 * Chooses between two ways to show a gain. A gain in the world pops up as cash text, taken from a
 * pool of effects; any other sends icons to its counter through a RewardView. Both ways need what
 * Load sets, and do nothing until then.
 */
#include "game/shell/gain/GainEffects.h"

#include "framework/ui/UIManager.h"
#include "game/shell/gain/PayEffect.h"
#include "game/shell/gain/RewardView.h"
#include "game/shell/hud/ResourceBar.h"

namespace game {
namespace {

constexpr const char* PayEffectAddress = "Assets/GameRes/GameScene/PayEffect.prefab";
constexpr std::int64_t MostIcons = 8;

}  // namespace

Task<> GainEffects::Load(Ref<ResourceBar> resourceBar) {
    _payEffect = co_await _assetBlock.LoadAssetAsync<Template>(PayEffectAddress);
    _resourceBar = resourceBar;
}

void GainEffects::Play(ItemType itemType, std::int64_t number, std::int64_t realAddition,
                       const RewardAnimationData& start) {
    if (!start.worldEffect) return FlyIn(EnumName(itemType), number, realAddition, start.spawnPosition);
    // Other items gained in the world show nothing. The text gives the full amount earned, even if
    // the wallet took less.
    if (itemType == ItemType::Cash && _payEffect) PopUp(number, start.spawnPosition);
}

void GainEffects::FlyIn(std::string_view itemName, std::int64_t number, std::int64_t realAddition, Vector3 position) {
    // Coupons have no counter to fly to.
    const Ref<ResourceCounter> counter = _resourceBar ? _resourceBar->CounterOf(itemName) : nullptr;
    if (!counter) return;

    const auto data = Spawn<RewardViewData>();
    data->ItemType = itemName;
    // One icon per unit, between 1 and 8: 3 gems send 3 icons, 500 cash sends 8.
    data->AnimationNumber = static_cast<int>(std::clamp<std::int64_t>(number, 1, MostIcons));
    data->RefreshCall = {counter.Get(), &ResourceCounter::OnIconArrived};
    data->FromPosition = position;
    data->ToPosition = counter->Position();
    data->Audio = itemName == "Cash" ? "ui_collect_cash" : "ui_collect_gem";
    data->createAudio = itemName == "Cash" ? "ui_get_cash" : "ui_get_gem";
    // The counter must know the number of icons and the real gain before the first one lands, so
    // this comes before the view opens.
    counter->Expect(data->AnimationNumber, realAddition);
    Entry().UI().ShowUI("RewardView", data);
}

void GainEffects::PopUp(std::int64_t cash, Vector3 position) {
    // A new effect is made only when all others are in use. Each returns to the pool when its
    // animation completes.
    if (_payEffectCache.empty()) _payEffectCache.push_back(_payEffect->Instantiate<PayEffect>(&Node()));
    const Ref<PayEffect> effect = _payEffectCache.front();
    _payEffectCache.pop_front();
    effect->PayMoney(position, std::to_string(cash), {this, [this, effect] { _payEffectCache.push_back(effect); }});
}

}  // namespace game
