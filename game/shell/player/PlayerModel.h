// The save record of the wallet and the player's settings. Features use it through Player.
#pragma once

#include <map>

#include "framework/save/DataModel.h"
#include "game/Namespace.h"
#include "game/shell/player/ItemType.h"
#include "platform/core/Delegate.h"

namespace game {

struct ItemModelInfo {
    game::ItemType ItemType = game::ItemType::Cash;
    std::int64_t ItemNumber = 0;
    DESCRIBE(ItemModelInfo, (), ItemType, ItemNumber)
};

class PlayerModel : public DataModel<PlayerModel> {
public:
    // Takes the new amount.
    using ItemValueChange = Signal<std::int64_t>;

    void DefaultInit() override;

    std::int64_t GetItem(ItemType itemType) const;
    bool CheckItem(ItemType itemType, std::int64_t value) const { return GetItem(itemType) >= value; }
    // Cash ends at no more than the capacity, even if there was more before. Listeners run only with `autoRefresh`.
    void EarnItem(ItemType itemType, std::int64_t value, bool autoRefresh);
    // With `force`, a short balance is emptied and counts as paid.
    bool ConsumeItem(ItemType itemType, std::int64_t value, bool force);

    void AddItemChangeListener(ItemType itemType, ItemValueChange::Listener callback);
    void RemoveItemChangeListener(ItemType itemType, const ItemValueChange::Listener& callback);

    std::int64_t CashCapacity = 0;
    std::vector<ItemModelInfo> Items;
    bool BgmSwitch = false;
    bool SfxSwitch = false;
    bool VibrationSwitch = false;
    bool FacebookAward = false;
    int fever = 0;
    DESCRIBE(PlayerModel, (), CashCapacity, Items, BgmSwitch, SfxSwitch, VibrationSwitch, FacebookAward, fever)

private:
    void OnAfterDeserialize() override;
    std::int64_t& Amount(ItemType itemType);

    std::map<ItemType, ItemValueChange> _changed;
};

}  // namespace game
