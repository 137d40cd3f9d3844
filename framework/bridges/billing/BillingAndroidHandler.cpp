/*
 * Sells products through the SDK's billing object: requests go out as named calls, and the answers
 * come back to OnMessage, which hands them on by message name. Setup has to run first, since
 * buying and reading answers look products up in the table it stores. An order enters _orders when
 * its purchase is sent, stays there after success until its verification takes it out, and leaves
 * at once on failure. _purchaseLock lets one purchase wait at a time, and _restore tells a failed
 * restore from a failed purchase.
 */
#include "framework/bridges/billing/BillingAndroidHandler.h"

#include <ranges>

#include "framework/bridges/SdkMessage.h"
#include "framework/bridges/billing/IAPDataTable.h"
#include "platform/core/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Preferences.h"

namespace framework {
namespace {

constexpr int CancelledCode = 100, UnavailableCode = 404;

// The fields of an entry, "order id|sku|flag", count from 0 here.
enum Field { OrderId, Sku, RealOrderFlag };

std::string FieldOf(std::string_view entry, Field field) {
    // The field's number is the count of parts to skip: in "A1|gold|1", Sku skips one and yields
    // "gold".
    auto fields = entry | std::views::split('|') | std::views::drop(field);
    if (fields.empty()) throw Error("The store's entry \"{}\" is too short", entry);
    return {fields.front().begin(), fields.front().end()};
}

// False for an order that has been handed over before. The store goes on listing a consumable if the game was killed
// before the store heard that it was finished; this note is saved in one transaction with the goods.
bool NoteDelivery(const IAPModel& product, const std::string& orderId) {
    if (!product.Consumables) return true;
    Preferences& preferences = Preferences::Instance();
    // One key per product, so just its latest order id is remembered. Products owned for good
    // never get here and can be restored again and again.
    const std::string key = fmt::format("Delivered_Order_{}", product.IAPID);
    if (preferences.GetString(key) == orderId) return false;
    preferences.SetString(key, orderId);
    preferences.Flush();
    return true;
}

}  // namespace

void BillingAndroidHandler::Setup(const IAPDataTable& dataTable) {
    _iapDataTable = &dataTable;
    _billing->Call("setBillingHandler", Node().Name());
    _billing->Call("oveltSetupBilling", dataTable.ToAndroidInfoJson());
}

// A refusal is posted, so its callback runs after this method has returned. It carries the id
// alone, and consumeSuccess keeps its default of false.
void BillingAndroidHandler::Purchase(int iapId, PurchaseCallback consumeCallback, PurchaseCallback verifyCallback) {
    const IAPModel* row = _iapDataTable->PurchaseInfoMap.Find(iapId);
    // The caller has locked the screen and waits, so even a request that is not sent gets its answer.
    if (_purchaseLock || !row) return Application::Post([=] { consumeCallback({.iapId = iapId}); });

    PurchaseResult result{
        .iapId = iapId, .sku = row->GPSku, .cost = row->DefaultPrice, .productDescription = row->YutPurchaseID};
    if (const SkuDetail* detail = _skuDetails.Find(iapId)) result.skuDetail = *detail;
    // Queued before the call, so that the store's answer finds this order at the back of the list.
    _orders.push_back({std::move(result), std::move(consumeCallback), std::move(verifyCallback)});
    _purchaseLock = true;
    _restore = false;
    _billing->Call("purchaseInApp", row->GPSku);
}

void BillingAndroidHandler::RestorePurchase() {
    // Going on would set _restore, and a failure of the open purchase would then be reported as
    // the restore's.
    if (_purchaseLock) return Application::Post({this, [this] { _restoreResult(std::nullopt); }});
    _restore = true;
    _billing->Call("restorePurchase");
}

bool BillingAndroidHandler::QueryPrice(int iapId, std::string& price) {
    const SkuDetail* detail = _skuDetails.Find(iapId);
    price = detail ? detail->price : UnknownPrice;
    return detail != nullptr;
}

void BillingAndroidHandler::OnMessage(const std::string& name, const std::string& payload) {
    // Released before the parsing and the callbacks: a payload that throws cannot leave buying
    // blocked, and a callback may buy again.
    if (name == "_OnIapPurchaseSuccess" || name == "_OnIapPurchaseFail") _purchaseLock = false;
    const JsonReader message = JsonReader::Parse(payload);
    const std::string text = MemberText(message, "msg");

    if (name == "_OnIapQueryResult") {
        // An empty message keeps the prices already known, which OnPrices would clear.
        if (!text.empty()) OnPrices(RequiredMember(message, "msg"));
    } else if (name == "_OnIapPurchaseSuccess") {
        MemberText(message, "freeRestore") == "yes" ? OnRestored(text) : OnPurchased(text);
    } else if (name == "_OnIapPurchaseFail") {
        OnFailed(text);
    } else if (name == "_OnVerifySuccess" || name == "_OnVerifyFailed") {
        OnVerified(text, name == "_OnVerifySuccess");
    }
}

void BillingAndroidHandler::OnPrices(const JsonReader& details) {
    _skuDetails.clear();
    details.ForEachElement([this](const JsonReader& item) {
        // The amount comes in millionths: 1990000 becomes 1.99.
        const SkuDetail detail{MemberText(item, "productId"), MemberText(item, "price"),
                               MemberText(item, "price_currency_code"),
                               Parse<double>(MemberText(item, "price_amount_micros")) / 1'000'000};
        // Stored under the purchase id, by which Purchase and QueryPrice look it up; a product
        // that the table lacks is dropped.
        if (const IAPModel* row = _iapDataTable->GetIAPInfo(detail.productId)) _skuDetails[row->IAPID] = detail;
    });
}

void BillingAndroidHandler::OnPurchased(std::string entry) {
    // Commas separate entries in a list, so "A1|gold|1," becomes "A1|gold|1" before it is split
    // and sent back.
    std::erase(entry, ',');
    const std::string sku = FieldOf(entry, Sku);
    PurchaseObject* order = Unanswered();
    if (!order || order->purchaseResult.sku != sku) return;

    // From here on Unanswered() passes this order over, while it stays in the list for OnVerified
    // to find by its order id.
    order->purchaseResult.consumeSuccess = true;
    order->purchaseResult.orderId = FieldOf(entry, OrderId);
    // The note serves a later restore of the same order, so its result is not needed here. The row
    // exists, because the sku equals one that Purchase copied from the table.
    NoteDelivery(*_iapDataTable->GetIAPInfo(sku), order->purchaseResult.orderId);
    // Over a copy: the callback may place the next order.
    const PurchaseObject answered = *order;
    answered.consumeComplete(answered.purchaseResult);
    _billing->Call("notifySkuFinished", entry);
}

void BillingAndroidHandler::OnRestored(const std::string& entries) {
    RestoredPurchases restored;
    for (const std::string_view entry : SplitWords(entries, ",")) {
        const IAPModel* row = _iapDataTable->GetIAPInfo(FieldOf(entry, Sku));
        if (!row) continue;
        if (NoteDelivery(*row, FieldOf(entry, OrderId))) {
            restored.iapIds.push_back(row->IAPID);
            restored.prices.push_back(row->DefaultPrice);
        }
        // Also sent for an order delivered earlier, because the store still lists it.
        _billing->Call("notifySkuFinished", std::string(entry));
    }
    _restoreResult(restored);
    // The store answers the purchase of something already owned by restoring it.
    FailUnanswered();
}

void BillingAndroidHandler::OnFailed(const std::string& code) {
    if (_restore) return _restoreResult(std::nullopt);
    PurchaseObject* order = Unanswered();
    if (!order) return;

    // Text that is not a number gives no value, which equals neither code: a plain failure.
    const std::optional<int> number = TryParseNumber<int>(code);
    order->purchaseResult.quit = number == CancelledCode;
    if (number == UnavailableCode) _onStoreUnavailable();
    FailUnanswered();
}

void BillingAndroidHandler::OnVerified(const std::string& entry, bool success) {
    const bool isTestOrder = Parse<int>(FieldOf(entry, RealOrderFlag)) == 0;
    // Searched by order id, since a newer purchase may have been queued before this answer came.
    const auto found = std::ranges::find(_orders, FieldOf(entry, OrderId),
                                         [](const PurchaseObject& order) { return order.purchaseResult.orderId; });
    if (found == _orders.end()) return;

    // Taken out before the callback, which may place an order and so move the list's elements.
    PurchaseObject order = std::move(*found);
    _orders.erase(found);
    order.purchaseResult.verifySuccess = success;
    order.purchaseResult.debugOrder = isTestOrder;
    order.verifyComplete(order.purchaseResult);
}

BillingAndroidHandler::PurchaseObject* BillingAndroidHandler::Unanswered() {
    // The pointer leads into the vector and holds only until an order is added or removed.
    return _orders.empty() || _orders.back().purchaseResult.consumeSuccess ? nullptr : &_orders.back();
}

void BillingAndroidHandler::FailUnanswered() {
    if (!Unanswered()) return;
    const PurchaseObject order = std::move(_orders.back());
    _orders.pop_back();
    order.consumeComplete(order.purchaseResult);
}

}  // namespace framework
