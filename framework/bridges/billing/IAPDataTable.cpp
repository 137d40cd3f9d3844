/*
 * Finds products by their Google Play sku and writes the JSON product lists for the two stores.
 */
#include "framework/bridges/billing/IAPDataTable.h"

#include "platform/core/Json.h"

namespace framework {
namespace {

// The member pointer chooses the store's sku column, and rows where it is empty are left out. With
// the type, a consumable "gold" gives [{"sku":"gold","type":1}].
std::string ProductList(const IAPDataTable& table, std::string IAPModel::* sku, bool withType) {
    return JsonWriter::Write([&](JsonWriter list) {
        list.MakeArray();
        for (const auto& [id, row] : table.PurchaseInfoMap) {
            if ((row.*sku).empty()) continue;
            const JsonWriter product = list.Append();
            product.Member("sku").Set(row.*sku);
            if (withType) product.Member("type").Set(row.Consumables);
        }
    });
}

}  // namespace

const IAPModel* IAPDataTable::GetIAPInfo(std::string_view sku) const {
    for (const auto& [id, row] : PurchaseInfoMap) {
        if (row.GPSku == sku) return &row;
    }
    return nullptr;
}

std::string IAPDataTable::ToAndroidInfoJson() const { return ProductList(*this, &IAPModel::GPSku, true); }

std::string IAPDataTable::ToIosInfoJson() const { return ProductList(*this, &IAPModel::IOSSku, false); }

}  // namespace framework
