/*
 * Imitates a billing service: products are registered first, then bought, restored and finished,
 * with each outcome sent as a message to the handler. The answers come from the script, or from a
 * sheet when a purchase finds none there. The account holds the entries still owned and is written
 * to its file after a purchase, and later after a consumable is finished. A purchase thus stays
 * restorable until the game has dealt with it.
 */
#include "platform/sdk/LocalStore.h"

#include <fmt/ranges.h>

#include "platform/assets/Assets.h"
#include "platform/core/Application.h"
#include "platform/core/File.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Static.h"
#include "platform/sdk/SdkScript.h"
#include "platform/sdk/SdkSheet.h"

namespace platform {
namespace {

const std::string Succeeded = "_OnIapPurchaseSuccess", Failed = "_OnIapPurchaseFail";
const std::string CancelledCode = "100", UnavailableCode = "404", FailedCode = "6";
constexpr int ConsumableType = 1;

struct Registration {
    std::string sku;
    int type = 0;
    DESCRIBE(Registration, (), sku, type)
};

// A real store has its own list of prices. This one takes them from the game's.
struct Listing {
    struct Row {
        std::string GPSku;
        std::string YutPurchaseID;
        int DefaultPrice = 0;
        DESCRIBE(Row, (), GPSku, YutPurchaseID, DefaultPrice)
    };
    OrderedMap<int, Row> PurchaseInfoMap;
    DESCRIBE(Listing, (), PurchaseInfoMap)
};

// 499 gives "$4.99" and 5 gives "$0.05".
std::string PriceText(int cents) { return fmt::format("${}.{:02}", cents / 100, cents % 100); }

// "TEST-000001|gems" gives "gems". A text without a bar comes back whole, since npos + 1 is 0.
std::string SkuOf(const std::string& entry) { return entry.substr(entry.find('|') + 1); }

// Empty in a run without a data folder.
std::filesystem::path AccountFile() {
    const auto& folder = Application::Env().dataFolder;
    return folder.empty() ? folder : folder / "test-store.json";
}

// Empty when the purchase goes through. That includes an answer other than Buy which is not listed
// here: Purchase then reports success first and a failed verification after it.
std::optional<std::string> FailureCode(StoreAnswer answer) {
    switch (answer) {
        case StoreAnswer::Cancel: return CancelledCode;
        case StoreAnswer::Unavailable: return UnavailableCode;
        case StoreAnswer::Fail: return FailedCode;
        default: return std::nullopt;
    }
}

}  // namespace

LocalStore::LocalStore() {
    // Without a data folder the path is empty and does not exist, so the account starts blank.
    if (std::filesystem::exists(AccountFile()))
        Guard([this] { _account = FromJson<Account>(ReadFile(AccountFile())); });

    Expose<std::string>("setBillingHandler", [this](const std::string& name) { _handler = name; });
    Expose<std::string>("oveltSetupBilling", [this](const std::string& products) { Setup(products); });
    Expose<std::string>("purchaseInApp", [this](const std::string& sku) { Purchase(sku).Detach(); });
    Expose("restorePurchase", [this] { Restore(); });
    Expose<std::string>("notifySkuFinished", [this](const std::string& entry) { return Finish(entry); });
}

// Joins the game's registrations with the listing by sku. One that no row knows is left out, and
// buying it fails later.
void LocalStore::Setup(const std::string& productList) {
    const auto listing = FromJson<Listing>(Assets::LoadResource<TextAsset>("IAP")->text);
    for (const auto& [sku, type] : FromJson<std::vector<Registration>>(productList)) {
        for (const auto& [id, row] : listing.PurchaseInfoMap) {
            if (row.GPSku == sku) _products.TryAdd(sku, {row.YutPurchaseID, row.DefaultPrice, type == ConsumableType});
        }
    }
    // Comes after the products are stored, so they are known to Purchase even when no price list
    // is sent.
    if (!Static<SdkScript>().storeOnline) return;

    Bridge::SendMessage(_handler, "_OnIapQueryResult", JsonWriter::Write([this](JsonWriter payload) {
                            const JsonWriter details = payload.Member("msg");
                            details.MakeArray();
                            for (const auto& [sku, product] : _products) {
                                const JsonWriter detail = details.Append();
                                detail.Member("productId").Set(sku);
                                detail.Member("price").Set(PriceText(product.cents));
                                detail.Member("price_currency_code").Set("USD");
                                // Micros are millionths of the currency unit: 499 cents are
                                // 4,990,000. The 64-bit type is needed because an int would
                                // overflow above 214,748 cents.
                                detail.Member("price_amount_micros").Set(std::int64_t{product.cents} * 10'000);
                            }
                        }));
}

// Takes the sku by value, as the coroutine goes on after the caller's text may be gone.
Task<> LocalStore::Purchase(std::string sku) {
    const Product* product = _products.Find(sku);
    if (!product) co_return Answer(Failed, UnavailableCode);
    // A store does not sell what the account owns already: it hands it back.
    if (const auto owned = std::ranges::find(_account.owned, sku, SkuOf); owned != _account.owned.end()) {
        // Gives back the old entry with its first order id, and neither asks the player nor uses
        // up a scripted answer.
        co_return Answer(Succeeded, *owned, "yes");
    }

    std::optional<StoreAnswer> answer = SdkScript::TakeNext(Static<SdkScript>().store);
    if (!answer) {
        const bool bought = co_await SdkSheet::Ask("Sdk/TestStore", {product->name, PriceText(product->cents)});
        answer = bought ? StoreAnswer::Buy : StoreAnswer::Cancel;
    }
    if (const auto code = FailureCode(*answer)) co_return Answer(Failed, *code);

    // The counter is saved with the account, so order ids go on from the last run: the first is
    // TEST-000001.
    const std::string entry = fmt::format("TEST-{:06}|{}", ++_account.orders, sku);
    _account.owned.push_back(entry);
    // Saved before the answer goes out, so a kill in between cannot lose the purchase.
    Save();
    Answer(Succeeded, entry, "no");

    // The waiting lets the purchase message arrive before the verdict on it.
    co_await NextFrame();
    co_await NextFrame();
    // The last field marks a test order, which every order here is.
    Answer(answer == StoreAnswer::Buy ? "_OnVerifySuccess" : "_OnVerifyFailed", entry + "|0");
}

void LocalStore::Restore() {
    // Draws on the same queue of answers as Purchase; with none left, restoring succeeds.
    const StoreAnswer answer = SdkScript::TakeNext(Static<SdkScript>().store).value_or(StoreAnswer::Buy);
    if (const auto code = FailureCode(answer)) return Answer(Failed, *code);
    // An empty account still answers with success, and with an empty text.
    Answer(Succeeded, fmt::to_string(fmt::join(_account.owned, ",")), "yes");
}

bool LocalStore::Finish(const std::string& entry) {
    const Product* product = _products.Find(SkuOf(entry));
    // A lasting product stays owned, and so does an entry that does not match in full, order id
    // included.
    if (product && product->consumable && std::erase(_account.owned, entry) > 0) {
        // Only once this frame's goods are committed: until then a kill must leave the purchase to be restored.
        Application::Post({this, &LocalStore::Save});
        // Covers a stop that comes before the posted save has run.
        Application::Stopping().Add({this, &LocalStore::Save});
    }
    // True for a known product even if nothing was removed, so finishing twice does no harm to the
    // result.
    return product != nullptr;
}

// The message names what the receiver is told, and the text travels as "msg". With a null
// `freeRestore` that member is left out.
void LocalStore::Answer(const std::string& message, const std::string& text, const char* freeRestore) const {
    Bridge::SendMessage(_handler, message, JsonWriter::Write([&](JsonWriter payload) {
                            payload.Member("msg").Set(text);
                            if (freeRestore) payload.Member("freeRestore").SetString(freeRestore);
                        }));
}

void LocalStore::Save() const {
    if (!AccountFile().empty()) Guard([this] { WriteFile(AccountFile(), ToJson(_account)); });
}

}  // namespace platform
