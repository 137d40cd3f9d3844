/*
 * Reports from game features and ad events leave here through the native platform as analytics
 * events, user properties and attribution tokens. A report is built as a Content, a chain of named
 * members that often takes in the player's present stars and balances, and goes out as JSON.
 * Milestone tokens for the first purchase, stars and technologies are checked against the saved
 * TrackRecord, so that a restart does not repeat them. Init has to load that record before a
 * purchase or level report arrives; Load then hooks up the ads and lets pauses be reported.
 */
#include "game/shell/track/GameTrack.h"

#include <variant>

#include "framework/bridges/ads/AdsManager.h"
#include "framework/bridges/native/NativePlatformManager.h"
#include "framework/util/TimeUtil.h"
#include "game/shell/player/Player.h"
#include "game/shell/track/AttributionDataTable.h"
#include "game/shell/track/TrackRecord.h"
#include "game/staff/technology/TechnologyTree.h"
#include "game/world/SimWorld.h"

namespace game {
namespace {

using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

NativePlatformManager& Native() { return Entry().NativePlatform(); }
double Now() { return static_cast<double>(TimeUtil::GetMillisecondTimeStamp()); }
double Held(ItemType item) { return static_cast<double>(Module<Player>()->GetItem(item)); }
// The cost comes in cents: 499 gives 4.99.
double Dollars(const PurchaseTrackInfo& info) { return info.currentCost / 100.0; }
// Whatever is not Earn counts as spending.
const char* FlowName(ResourceTrackType type) { return type == ResourceTrackType::Earn ? "resget" : "resuse"; }

// The members of one event, in the order in which they are sent.
class Content {
public:
    Content& Add(std::string key, Value value) { return AddIf(true, std::move(key), std::move(value)); }
    // An unwanted member leaves no key behind. Its value is still worked out, because arguments
    // are evaluated before the call.
    Content& AddIf(bool wanted, std::string key, Value value) {
        if (wanted) _members.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    Content& Stars() { return Add("star", Module<Player>()->Star()); }
    // The balances are read while the chain is built, so they include a change only if the caller
    // reports after making it.
    Content& Wallet() {
        const Ref<Player> player = Module<Player>();
        return Add("last_cash", player->Cash())
            .Add("last_gem", player->GetItem(ItemType::Gem))
            .Add("last_token", player->GetItem(ItemType::Token));
    }
    Content& DebugMark() { return AddIf(Native().DebugMode(), "isdebug", "debug"); }
    Content& Context() { return Stars().Wallet().DebugMark(); }

    void Send(std::string eventName, YutEventType type = YutEventType::CustomEvent) const {
        Native().TrackYutEvent({type, std::move(eventName), ToJson(*this)});
    }

    void WriteJson(JsonWriter object) const {
        object.MakeObject();
        for (const auto& [key, value] : _members) {
            // At most one of the three tests matches. For an empty Value none does, and the member
            // is opened without a value being set.
            const JsonWriter member = object.Member(key);
            if (const auto* whole = std::get_if<std::int64_t>(&value)) member.Set(*whole);
            if (const auto* real = std::get_if<double>(&value)) member.Set(*real);
            if (const auto* text = std::get_if<std::string>(&value)) member.Set(*text);
        }
    }

private:
    std::vector<std::pair<std::string, Value>> _members;
};

// A user property travels as a single member under an empty event name; the event type alone tells
// once, set and add apart.
void UserOnce(const char* property, Value value) { Content().Add(property, value).Send({}, YutEventType::UserOnce); }
void UserSet(const char* property, Value value) { Content().Add(property, value).Send({}, YutEventType::UserSet); }
void UserAdd(const char* property, Value value) { Content().Add(property, value).Send({}, YutEventType::UserAdd); }

// Sends the tokens that `level` has earned beyond the first `reported`, and counts them in.
void Climb(const AttributionDataTable::Ladder& ladder, int level, int& reported) {
    // Rungs are counted from 1 in ascending order of threshold. With thresholds 10, 20 and 30, one
    // reported and level 25, rung 1 is skipped, rung 2 is sent and makes reported 2, and rung 3
    // ends the loop. A jump over several thresholds sends all their tokens.
    int rung = 0;
    for (const auto& [threshold, token] : ladder) {
        if (++rung <= reported) continue;
        if (level < threshold) break;
        // This changes the record in memory only; the caller has to save it.
        reported = rung;
        Native().TrackAdjustEvent(token, true);
    }
}

void TrackProduct(int shopId) {
    const auto& tokens = AttributionDataTable::Get().Purchases;
    // The shop id is the index into the table, so an id outside it sends nothing, just like a
    // product with an empty token.
    if (shopId < 0 || shopId >= std::ssize(tokens)) return;
    if (const std::string& token = tokens[shopId]; !token.empty()) Native().TrackAdjustEvent(token, false);
}

// Runs for successful iap purchases only. The revenue adds up, while the other properties are
// overwritten and so describe the player at the latest purchase.
void TrackBuyer(const PurchaseTrackInfo& info) {
    UserSet("last_purchase_date", Now());
    UserAdd("total_iap_revenue", Dollars(info));
    UserSet("last_purchase_star", Module<Player>()->Star());
    const Ref<SimWorld> world = Module<SimWorld>();
    UserSet("last_builder_teams", world->GetUpgradeTools());
    UserSet("last_research_groups", Module<TechnologyTree>()->IncubatorCount());
    UserSet("last_vault_capacity_enhance", world->GetBuffAddonValue(AddonType::VaultCapacityAddRatio));
    UserSet("last_profit_enhance", world->GetBuffAddonValue(AddonType::RevenueAddRatio));
}

}  // namespace

// The purchase and level reports dereference this record without a check.
void GameTrack::Init() { _trackRecord = LoadRecord<TrackRecord>(); }

Task<> GameTrack::Load() {
    Entry().Ads().AddAdListener({this, &GameTrack::OnAdEvent});
    _active = true;
    UserSet("last_start_date", Now());
    UserSet("last_version", Native().GetVersion());
    UserSet("gaid_idfa", Native().GetDeviceId());
    if (Native().DebugMode()) UserOnce("isdebug", "debug");
    return {};
}

void GameTrack::OnApplicationPause(bool paused) {
    // Only going into the background is reported, and not before Load has run.
    if (!paused || !_active) return;
    UserSet("last_gem", Held(ItemType::Gem));
    UserSet("last_token", Held(ItemType::Token));
    UserSet("last_star", Module<Player>()->Star());
    // Here isdebug is a member outside debug mode too, then with an empty Value, whereas DebugMark
    // leaves the key out.
    Content()
        .Add("play_time", ToInt(Clock::RealTime()))
        .Add("isdebug", Native().DebugMode() ? Value("debug") : Value())
        .Send("use_time");
}

void GameTrack::ResourceTrack(const ResourceTrackInfo& info) {
    const bool isGem = info.resType == ItemType::Gem;
    // Spent gems do not lower this total; it counts earnings only.
    if (isGem && info.trackType == ResourceTrackType::Earn) UserAdd("total_get_gem", info.quantity);
    // An item other than gem, cash or token goes out with an empty res_type.
    const char* other = info.resType == ItemType::Cash ? "cash" : info.resType == ItemType::Token ? "token" : "";
    // Which optional members appear depends on the source: the page goes with "ad" and the shop
    // description with "purchase". Room 0 and an empty pet id stand for none and are left out.
    Content()
        .Add("res_type", isGem ? "gem" : other)
        .Add("res_source", info.resSrouce)
        .Add("quantity", info.quantity)
        .Stars()
        .Wallet()
        .AddIf(info.roomId != 0, "room_id", info.roomId)
        .AddIf(info.resSrouce == "ad", "event_page", info.adPage)
        .DebugMark()
        .AddIf(info.resSrouce == "purchase", "purchase_id", info.shopDescription)
        .AddIf(!info.petID.empty(), "pet_id", info.petID)
        .Send(FlowName(info.trackType));
}

void GameTrack::EmployeeTrack(const EmployeeTrackInfo& info) {
    // A quality other than these two is reported as common.
    constexpr int Rare = 2, Epic = 3;
    const char* quality = info.quality == Epic ? "epic" : info.quality == Rare ? "rare" : "common";
    Content()
        .Add("res_type", "employee")
        .Add("res_source", info.resSrouce)
        .Add("quantity", 1)
        .Add("employee_quality", quality)
        .Context()
        .Send(FlowName(info.trackType));
}

// Skills are reported as gains only, so the event name is fixed.
void GameTrack::SkillTrack(const SkillTrackInfo& info) {
    Content()
        .Add("res_type", "skill")
        .Add("res_source", info.resSrouce)
        .Add("quantity", info.quantity)
        .Add("skill_id", info.skillId)
        .Context()
        .Send(FlowName(ResourceTrackType::Earn));
}

void GameTrack::RewardVideoTrack(const AdTrackInfo& info) {
    UserSet("last_complete_ad", Now());
    Content()
        .Add("event_page", info.page)
        .Add("ads_platform", info.platform)
        .Add("ads_status", info.status)
        .Context()
        .Send("rewardedad");
}

void GameTrack::VideoButtonTrack(std::string page) {
    RewardVideoTrack({std::move(page), Entry().Ads().VideoPlatform(), "show_button"});
}

// The ad event's name becomes the status of the report, and only complete_ad raises the total.
void GameTrack::OnAdEvent(const AdEventObject& event) {
    RewardVideoTrack({event.page, event.platform, event.eventName});
    if (event.eventName == "complete_ad") UserAdd("total_complete_ad", 1);
}

void GameTrack::GuideTrack(const GuideTrackInfo& info) {
    Content().Add("guide_id", info.guideId).Add("guide_event", info.eventType).DebugMark().Send("guidance_click");
}

// A success without iap sends its product token but no shoppurchase event. An iap that did not
// succeed sends the event alone, with its status in purchase_handle.
void GameTrack::PuchaseTrack(const PurchaseTrackInfo& info) {
    if (info.status == "success") {
        // The saved flag lets this through once for each save record; purchases without iap
        // neither pass nor set it.
        if (info.iap && !_trackRecord->purchased) TrackFirstPurchase(info);
        TrackProduct(info.shopId);
        if (info.iap) TrackBuyer(info);
    }
    if (!info.iap) return;
    // The two Chinese values of purchase_type mean "test" and "official".
    Content()
        .Stars()
        .Add("purchase_id", info.shopDescription)
        .Add("purchase_handle", info.status)
        .Add("purchase_price", info.price)
        .Add("purchase_currency", info.currency)
        .Add("purchase_order_id", info.orderId)
        .Add("purchase_type", info.debugOrder ? "测试" : "正式")
        .Add("dollar", Dollars(info))
        .Wallet()
        .DebugMark()
        .Send("shoppurchase");
}

void GameTrack::TrackFirstPurchase(const PurchaseTrackInfo& info) {
    Native().TrackAdjustEvent(AttributionDataTable::Get().FirstPurchase, true);
    UserOnce("first_purchase_date", Now());
    UserOnce("first_purchase_dollar", Dollars(info));
    UserOnce("first_purchase_id", info.shopDescription);
    UserOnce("first_purchase_star", Module<Player>()->Star());
    // Saved at once, so that a purchase after a restart is not taken for the first.
    _trackRecord->purchased = true;
    SaveRecord(_trackRecord);
}

void GameTrack::LevelUpTrack(const LevelUpTrackInfo& info) {
    TrackStarThresholds();
    // Add returns a reference to a temporary that dies with this statement, so content has to be a
    // copy and not a reference.
    Content content = Content().Add("room_id", info.roomId);
    // An upType other than RoomUp is treated as an addon.
    if (info.upType == LevelUpTrackInfo::RoomUp) {
        UserSet("last_roomup_date", Now());
        UserAdd("total_up_room", 1);
        content.Add("rank", info.level).Context().Send("roomup");
    } else {
        UserSet("last_addonup_date", Now());
        UserAdd("total_up_addon", 1);
        content.Add("addon_id", info.addonId).Add("lv", info.level).Context().Send("addonup");
    }
}

void GameTrack::TrackStarThresholds() {
    const int star = Module<Player>()->Star();
    // Unchanged stars need neither a walk through the ladder nor a save. _lastLevel is not saved
    // and starts at 0, so the first call with stars goes on, and the count in the record prevents
    // repeats.
    if (std::exchange(_lastLevel, star) == star) return;
    Climb(AttributionDataTable::Get().Stars, star, _trackRecord->trackLevel);
    SaveRecord(_trackRecord);
}

void GameTrack::TechUpTrack(const TechUpTrackInfo& info) {
    TrackTechLevels(info);
    UserSet("last_researchup_date", Now());
    UserAdd("total_up_research", 1);
    Content().Add("research_id", info.techId).Add("lv", info.level).Context().Send("researchup");
}

void GameTrack::TrackTechLevels(const TechUpTrackInfo& info) {
    const auto* ladder = AttributionDataTable::Get().Technologies.Find(info.techId);
    // A technology without a ladder in the table gets no record.
    if (!ladder) return;
    auto& records = _trackRecord->techLevelRecords;
    const auto record = std::ranges::find(records, info.techId, &TechLevelRecord::techID);
    // A technology seen for the first time gets a record with level 0, so every threshold up to
    // its present level is sent. Climb writes through a reference into the vector, which holds
    // because nothing is added to it meanwhile.
    Climb(*ladder, info.level, (record == records.end() ? records.emplace_back(info.techId) : *record).level);
    SaveRecord(_trackRecord);
}

void GameTrack::VaultCapacityTrack() {
    UserSet("last_vault_capacity", static_cast<double>(Module<Player>()->CashCapacity()));
}

// Outside debug mode the event has no members; its name is the whole message.
void GameTrack::NetworkTrack() { Content().DebugMark().Send("network_log"); }

}  // namespace game
