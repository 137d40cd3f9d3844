/*
 * Keeps each balance as one entry of a list, where an item without an entry counts as zero.
 * Earning and spending both change the entry through a reference from Amount, which adds it if
 * needed, and then tell that item's listeners.
 */
#include "game/shell/player/PlayerModel.h"

#include <algorithm>
#include <set>

namespace game {

void PlayerModel::DefaultInit() {
    // Cash starts at its capacity, so earning more adds nothing until the capacity is raised.
    CashCapacity = 1000;
    Items = {{ItemType::Cash, 1000}, {ItemType::Gem, 50}};
    BgmSwitch = SfxSwitch = VibrationSwitch = true;
}

void PlayerModel::OnAfterDeserialize() {
    std::set<ItemType> seen;
    for (const ItemModelInfo& item : Items) {
        // Lookups stop at the first match, so a second entry would never be read.
        if (!seen.insert(item.ItemType).second) throw Error("The wallet lists an item twice");
    }
}

std::int64_t PlayerModel::GetItem(ItemType itemType) const {
    const auto item = std::ranges::find(Items, itemType, &ItemModelInfo::ItemType);
    return item == Items.end() ? 0 : item->ItemNumber;
}

// The reference points into `Items` and holds only until another entry is added.
std::int64_t& PlayerModel::Amount(ItemType itemType) {
    const auto item = std::ranges::find(Items, itemType, &ItemModelInfo::ItemType);
    return (item == Items.end() ? Items.emplace_back(itemType) : *item).ItemNumber;
}

void PlayerModel::EarnItem(ItemType itemType, std::int64_t value, bool autoRefresh) {
    if (value <= 0) return;
    const std::int64_t limit = itemType == ItemType::Cash ? CashCapacity : std::numeric_limits<std::int64_t>::max();
    std::int64_t& amount = Amount(itemType);
    // Capping before adding avoids overflow: with 950 cash, a limit of 1000 and a gain of 100,
    // min(950, 900) + 100 gives 1000.
    amount = std::min(amount, limit - value) + value;
    if (autoRefresh) _changed[itemType](amount);
}

bool PlayerModel::ConsumeItem(ItemType itemType, std::int64_t value, bool force) {
    if (value <= 0) return value == 0;
    if (!force && !CheckItem(itemType, value)) return false;
    // Has to be asked before Amount, which would add the missing entry. A forced spend of an
    // unlisted item leaves a zero entry and runs no listener.
    const bool isListed = std::ranges::count(Items, itemType, &ItemModelInfo::ItemType) > 0;
    std::int64_t& amount = Amount(itemType);
    amount = std::max<std::int64_t>(amount - value, 0);
    if (isListed) _changed[itemType](amount);
    return true;
}

void PlayerModel::AddItemChangeListener(ItemType itemType, ItemValueChange::Listener callback) {
    _changed[itemType].Add(std::move(callback));
}

void PlayerModel::RemoveItemChangeListener(ItemType itemType, const ItemValueChange::Listener& callback) {
    _changed[itemType].Remove(callback);
}

}  // namespace game
