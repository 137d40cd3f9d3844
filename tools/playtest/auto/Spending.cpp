// What to spend cash on: whatever is cheapest for what it is worth, with the mission's goal worth the most.
#include "game/goals/missions/GameMission.h"
#include "game/rooms_ui/parts/CleanTarget.h"
#include "game/shell/player/Player.h"
#include "game/staff/technology/TechnologyTree.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"
#include "platform/core/Parse.h"
#include "tools/playtest/auto/Routines.h"

namespace playtest::routines {
namespace {

using namespace game;

// How many times its price a purchase is worth, beside an add-on.
constexpr float LevelWorth = 2, NewRoomWorth = 4, ResearchWorth = 0.8f, MissionWorth = 6;
// Shorter waits, in seconds, are sat out.
constexpr int WorthAVideo = 45;

// One thing that could be bought. The lists below fill it by position, so the order of the fields
// matters; an add-on leaves out the worth and so gets 1.
struct Purchase {
    enum class Kind { Addon, Level, Research };

    // The lowest rank is the best buy. An add-on for 100 ranks 100, but a level for 180 ranks 90
    // and goes first.
    float Rank() const { return static_cast<float>(price) / worth; }

    Kind kind;
    // The room or the technology, and an add-on's place in the room's list.
    int id = 0;
    int place = 0;
    int price = 0;
    float worth = 1;
};

// Whether the running mission is about that room, or technology.
bool IsMissionGoal(int id, bool isResearch) {
    using enum MissionType;
    const IMissionUnit* mission = Module<GameMission>()->MissionUnit();
    if (!mission || mission->Complete()) return false;
    const MissionType type = mission->Info().MissionType;
    // Research matches only a technology mission; a room matches a mission to construct or one to
    // upgrade add-ons.
    if (isResearch ? type != UpgradeTechToLevel : type != ConstructionBuilding && type != UpgradeBuildingAddon)
        return false;
    const std::string_view subject = mission->Info().TaskUseData;
    // The id is what stands before the first dash: "12-3" gives 12. Without a dash the whole text
    // is read.
    return TryParseNumber<int>(subject.substr(0, subject.find('-'))) == id;
}

void AddRoomPurchases(const RoomData& room, std::vector<Purchase>& purchases) {
    // A room under construction offers nothing, not even add-ons, until it is finished.
    if (room.IsUpgrading() || !room.IsInSeason()) return;
    for (const auto& addon : room.GetAddonDatas()) {
        if (!addon->IsMaxLevel())
            purchases.push_back({Purchase::Kind::Addon, room.id, addon->index, room.GetAddonUpgradeCost(addon->id)});
    }
    if ((room.CanBuild() || room.CanUpgrade()) && !room.World().IsUpgradingToolFull(room.id)) {
        // A cube at level 0 is weighted as an ordinary level, not as a new room.
        const bool isNew = room.GetLevel() == 0 && room.roomType != RoomType::Cube;
        purchases.push_back(
            {Purchase::Kind::Level, room.id, 0, room.GetUpgradePrice(), isNew ? NewRoomWorth : LevelWorth});
    }
}

void AddResearch(std::vector<Purchase>& purchases) {
    const Ref<TechnologyTree> tree = Module<TechnologyTree>();
    // Without an idle incubator no research could start, so none may compete with the rooms for
    // cash.
    if (tree->IdleIncubatorCount() == 0) return;
    for (const auto& [id, tech] : tree->Data().Infos()) {
        const std::optional<int> price = tree->Data().Price(tech);
        if (!price || !tree->Data().IsShown(tech) || !tree->CanUp(id) || tree->Data().Research(id)) continue;
        // The first level of a main node weighs 2 and other research 0.8, so one for 200 and the
        // other for 80 both rank 100.
        const bool opensBranch = tech.IsMainNode() && tree->GetTechnologyLevel(id) == 0;
        purchases.push_back({Purchase::Kind::Research, id, 0, *price, opensBranch ? LevelWorth : ResearchWorth});
    }
}

// The best of all that is on offer for no more than `limit`.
std::optional<Purchase> BestPurchase(std::int64_t limit) {
    std::vector<Purchase> purchases;
    for (const Ref<RoomData>& room : Module<SimWorld>()->Data().GetRoomDatas()) AddRoomPurchases(*room, purchases);
    AddResearch(purchases);
    std::erase_if(purchases, [limit](const Purchase& purchase) { return purchase.price > limit; });
    // The minimum of an empty range is undefined, so this check has to come before it.
    if (purchases.empty()) return std::nullopt;
    for (Purchase& purchase : purchases) {
        // The factor multiplies the worth it already has. A level the mission wants gets 12, so at
        // 600 it ranks 50 and beats an add-on for 60.
        if (IsMissionGoal(purchase.id, purchase.kind == Purchase::Kind::Research)) purchase.worth *= MissionWorth;
    }
    return std::ranges::min(purchases, {}, &Purchase::Rank);
}

// The next thing to buy, unless it has to be saved up for.
std::optional<Purchase> DuePurchase() {
    // The search goes up to what the vault can hold, not what it holds. With 500 of 1000 in cash
    // and the best buy at 900, nothing is returned and the cash is saved; what costs over 1000 is
    // not considered.
    const std::optional<Purchase> best = BestPurchase(Module<Player>()->CashCapacity());
    return best && best->price <= Module<Player>()->Cash() ? best : std::nullopt;
}

// A cube's buttons are on its row of the department's panel.
std::string ButtonOf(const RoomData& room, std::string_view onPanel, std::string_view onRow) {
    // Cubes share a panel, so the button's name has to carry the cube's id; other rooms have the
    // panel to themselves.
    return room.roomType == RoomType::Cube ? fmt::format("cube_{}_{}", room.id, onRow) : std::string(onPanel);
}

void OpenAddons(Hands& hands, const RoomData& room) {
    hands.OpenRoom(room.id);
    if (room.roomType == RoomType::Cube) hands.Open("CubeUpgradeView", fmt::format("cube_{}_improve", room.id));
}

// While the panel is open, whatever else is nearly as good a buy is bought too.
void BuyAddons(Hands& hands, const RoomData& room, const Purchase& first) {
    constexpr float Leeway = 2;
    // The limit is tied to the first purchase, not the latest, so prices cannot creep up: after a
    // first add-on for 100, nothing above 200 follows.
    const auto isNext = [&](const Purchase& next) {
        return next.price <= Module<Player>()->Cash() &&
               static_cast<float>(next.price) <= static_cast<float>(first.price) * Leeway;
    };
    OpenAddons(hands, room);
    for (Purchase addon = first;;) {
        // The count is taken anew for each add-on, because its change is the sign that this tap
        // has bought something.
        const int before = room.GetCurAddonNumber(0);
        hands.Tap(fmt::format("addon_{}_buy", addon.place + 1), [&] { return room.GetCurAddonNumber(0) != before; });

        std::vector<Purchase> rest;
        // The list is rebuilt after each purchase, as prices, finished add-ons and the cash left
        // may have changed.
        AddRoomPurchases(room, rest);
        std::erase_if(rest, [&](const Purchase& next) { return next.kind != Purchase::Kind::Addon || !isNext(next); });
        if (rest.empty()) return;
        // Add-ons of one room weigh the same here, so the cheapest is also the best.
        addon = std::ranges::min(rest, {}, &Purchase::price);
    }
}

void BuyLevel(Hands& hands, const RoomData& room) {
    const int level = room.GetLevel();
    hands.OpenRoom(room.id);
    // Either sign will do: construction has begun, or the level has already changed.
    hands.Tap(ButtonOf(room, level == 0 ? "BuildBtn" : "UpgradeBtn", "upgrade"),
              [&] { return room.IsUpgrading() || room.GetLevel() != level; });
}

void SelectTechnology(Hands& hands, int id) {
    hands.Open("TechnologyTreeView", "technologyTree_btn");
    hands.Tap(fmt::format("tech_{}", id));
}

bool Buy(Hands& hands, const std::optional<Purchase>& purchase) {
    if (!purchase) return false;
    const int id = purchase->id;
    switch (purchase->kind) {
        case Purchase::Kind::Addon: BuyAddons(hands, *Module<SimWorld>()->Data().GetRoomData(id), *purchase); break;
        case Purchase::Kind::Level: BuyLevel(hands, *Module<SimWorld>()->Data().GetRoomData(id)); break;
        case Purchase::Kind::Research:
            SelectTechnology(hands, id);
            hands.Tap("upgrade_btn", [id] { return Module<TechnologyTree>()->Data().Research(id).has_value(); });
            break;
    }
    return true;
}

// Gems go to pets first, so only small change is spent on time.
bool IsSmallChange(int gems) {
    // A price of 5 gems is paid only by a player who holds at least 100.
    constexpr int Share = 20;
    return Module<Player>()->IsItemEnough(ItemType::Gem, gems * Share);
}

}  // namespace

// Answers false while the best buy is still being saved up for.
bool BuyWhatIsBest(Hands& hands) { return Buy(hands, DuePurchase()); }

// Looks no further than the cash in hand, so it buys the best of what can be paid now and never
// saves up.
bool BuyWhatIsAffordable(Hands& hands) { return Buy(hands, BestPurchase(Module<Player>()->Cash())); }

bool HurryBuilding(Hands& hands) {
    const Ref<RoomData> room = Module<SimWorld>()->Data().GetUpgradingRoom();
    // With no room under construction this is 0, so the next line returns before the room is used.
    const int left = room ? room->GetLeftUpgradeTime() : 0;
    if (left < WorthAVideo) return false;
    const bool offersVideo = room->ModelInfo().SpeedUp > 0;
    if (offersVideo && hands.WouldWatchVideo()) {
        hands.OpenRoom(room->id);
        hands.Tap(ButtonOf(*room, "AdBtn", "ad"), [&] { return !room->IsUpgrading() || !room->ModelInfo().SpeedUp; });
        return true;
    }
    // Without a video, gems are spent only on a room the mission is about, and only if they are
    // small change.
    if (!IsMissionGoal(room->id, false) || !IsSmallChange(SimWorldConst::TimeToGem(left))) return false;
    hands.OpenRoom(room->id);
    hands.Tap(offersVideo ? ButtonOf(*room, "GemBtn", "gem") : ButtonOf(*room, "FinishBtn", "finish"),
              [&] { return !room->IsUpgrading(); });
    return true;
}

bool HurryResearch(Hands& hands) {
    const TechnologyTreeRuntimeData& tree = Module<TechnologyTree>()->Data();
    const std::optional<TechnologyMonitor> research = tree.Monitor();
    if (!research || research->SecondsLeft() < WorthAVideo) return false;
    const int id = research->target;
    // HasAd turns true once a video has been used on this research, so there is one at most; after
    // that only gems are left.
    const bool byVideo = !tree.HasAd(id) && hands.WouldWatchVideo();
    if (!byVideo && !(IsMissionGoal(id, true) && IsSmallChange(research->Gems()))) return false;
    SelectTechnology(hands, id);
    const char* byGems = tree.HasAd(id) ? "speedUp_btn" : "GemBtn";
    // A video may only shorten the research, so HasAd turning true is enough; with gems the
    // research has to be over.
    hands.Tap(byVideo ? "AdBtn" : byGems, [&] { return !tree.Research(id) || (byVideo && tree.HasAd(id)); });
    return true;
}

// Once there are cleaners to spare, the third keeps to the salons and the fourth to the clinics.
bool DirectCleaners(Hands& hands) {
    constexpr std::array Targets{0, 0, 1, 2};
    for (const Ref<RoomData>& cleaner : Module<SimWorld>()->Data().GetRoomData(SectorType::Cleaning)->Cubes()) {
        const std::optional<int> target = CleanTargetOf(*cleaner);
        const bool showsPanel = !cleaner->IsUpgrading() && cleaner->GetTotalAddonAmount() < 1;
        if (!target || !showsPanel || *target == Targets.at(RoomNumber(cleaner->id) - 1)) continue;
        OpenAddons(hands, *cleaner);
        // One tap, one change of target. If that is not yet the wanted one, a later call finds the
        // mismatch and taps again.
        hands.Tap("ArrowRight", [&] { return CleanTargetOf(*cleaner) != target; });
        return true;
    }
    return false;
}

}  // namespace playtest::routines
