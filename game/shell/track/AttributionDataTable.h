// The table "Attribution": the tokens that the attribution service has issued for the game's milestones.
#pragma once

#include "framework/tables/DataTableManager.h"
#include "game/Namespace.h"

namespace game {

struct AttributionDataTable : DataTable<std::string> {
    // By the level that earns them, ascending.
    using Ladder = std::map<int, std::string>;

    static const AttributionDataTable& Get() { return Table<AttributionDataTable>("Attribution"); }

    std::string FirstPurchase;
    // By shop product id; empty for a product without one.
    std::vector<std::string> Purchases;
    Ladder Stars;
    OrderedMap<int, Ladder> Technologies;
    DESCRIBE(AttributionDataTable, (), FirstPurchase, Purchases, Stars, Technologies)
};

}  // namespace game
