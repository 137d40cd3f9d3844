// A shopper in a half-built business, ended by SIGKILL at random moments: every next start must load, and the saved
// wallet must hold each payment exactly when the saved rooms and research hold what it bought.
//
// The shopper runs in a child process. Beside the game's records it keeps a ledger in the same store, written in the
// frame of each payment, so that the transaction that holds a payment holds its entry too: what the ledger says was
// paid for must be what the records show as bought. 10 kills by default, 200 with QUILBET_LONG set.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "framework/save/CryptUtil.h"
#include "framework/ui/UIManager.h"
#include "game/goals/guide/GameGuide.h"
#include "game/shell/player/Player.h"
#include "game/shell/player/PlayerModel.h"
#include "game/staff/employees/EmployeeModel.h"
#include "game/staff/technology/TechnologyTree.h"
#include "game/world/RoomModel.h"
#include "game/world/SimWorld.h"
#include "platform/core/Random.h"
#include "platform/storage/Preferences.h"
#include "tests/tools/playtest/unbreakable/Stages.h"
#include "tools/playtest/Guides.h"
#include "tools/playtest/auto/Hands.h"

namespace playtest {
namespace {

using namespace game;
using Json = nlohmann::ordered_json;

const int Kills = IsLongRun() ? 200 : 10;
constexpr const char* LedgerKey = "ledger";
// Real time after the shopper has begun, in milliseconds.
constexpr int LatestKill = 2500;

platform::Preferences& Store() { return platform::Preferences::Instance(); }

// A room's levels count the one that is being built.
int LevelsOf(const RoomModelInfo& room) { return room.Level + (room.UpgradeEndTime != 0 ? 1 : 0); }
int AddonsOf(const RoomModelInfo& room) { return std::accumulate(room.AddonLevels.begin(), room.AddonLevels.end(), 0); }

// What was paid for since the ledger was opened, from the levels, add-ons and research that there were then.
struct Ledger {
    struct Room {
        int levels = 0, paidLevels = 0;
        // Add-ons are bought anew at each level, so they are counted for one.
        int addonLevel = 0, addons = 0, paidAddons = 0;
        DESCRIBE(Room, (), levels, paidLevels, addonLevel, addons, paidAddons)
    };
    struct Research {
        int levels = 0, paid = 0;
        DESCRIBE(Research, (), levels, paid)
    };

    std::int64_t cash = 0, gems = 0;
    std::map<int, Room> rooms;
    std::map<int, Research> research;
    DESCRIBE(Ledger, (), cash, gems, rooms, research)
};

// Research levels count the one that runs.
std::map<int, int> ResearchLevels(const TechnologyModel& done, const TechnologyIncubatorModel& running) {
    std::map<int, int> levels;
    for (const auto& tech : done.Infos) levels[tech.ID] = tech.Level;
    for (const auto& slot : running.IncubatorInfos) {
        if (!slot.IsIdle()) ++levels[slot.Target];
    }
    return levels;
}

// Buys levels, add-ons and research by taps, and writes down each payment as it is made.
class Shopper {
public:
    Shopper(Playtest& game, std::uint64_t seed) : _game(game), _hands(game), _random(seed) {
        const Ref<Player> wallet = Module<Player>();
        for (const ItemType item : {ItemType::Cash, ItemType::Gem})
            wallet->AddItemChangeListener(item, [this, item](std::int64_t amount) { OnWallet(item, amount); });
        _ledger.cash = wallet->GetItem(ItemType::Cash);
        _ledger.gems = wallet->GetItem(ItemType::Gem);
        for (const auto& room : Rooms()) {
            const RoomModelInfo& saved = room->ModelInfo();
            // A season's room is pulled down when the season ends, which pays nothing back.
            if (room->roomType == RoomType::Season) continue;
            _ledger.rooms[room->id] = {.levels = LevelsOf(saved), .addonLevel = saved.Level, .addons = AddonsOf(saved)};
        }
        for (const auto& [id, level] : CurrentResearch()) _ledger.research[id].levels = level;
        Write();
    }

    [[noreturn]] void ShopForever() {
        for (;;) {
            if (Module<Player>()->Cash() < Module<Player>()->CashCapacity() / 2)
                Module<Player>()->EarnItem(ItemType::Cash, Module<Player>()->CashCapacity());
            try {
                BuySomething();
            } catch (const Thwarted&) {
                // A dialog came between: the next purchase may do better.
            }
            _purchase.reset();
            constexpr int MostViews = 5;
            for (int views = 0; views < MostViews && Entry().UI().HasPopupWindow() && !GameGuide::Guide(); ++views)
                _game.Back();
            _game.Wait(_random.Range(0.0f, 0.3f));
        }
    }

private:
    enum class Kind { Level, Addon, Research };
    struct Purchase {
        Kind kind;
        int id;
    };

    static std::vector<Ref<RoomData>> Rooms() { return Module<SimWorld>()->Data().GetRoomDatas(); }
    static std::map<int, int> CurrentResearch() {
        return ResearchLevels(*LoadRecord<TechnologyModel>(), *LoadRecord<TechnologyIncubatorModel>());
    }

    void BuySomething() {
        const int choice = _random.Range(0, 3);
        if (choice == 2) return Research();
        std::vector<Ref<RoomData>> rooms = Rooms();
        std::erase_if(
            rooms, [](const Ref<RoomData>& room) { return room->IsUpgrading() || room->roomType == RoomType::Season; });
        if (rooms.empty()) return;
        const Ref<RoomData> room = rooms[static_cast<std::size_t>(_random.Range(0, static_cast<int>(rooms.size())))];
        choice == 0 ? Level(*room) : Addon(*room);
    }

    void Level(const RoomData& room) {
        if (!(room.CanBuild() || room.CanUpgrade()) || room.World().IsUpgradingToolFull(room.id)) return;
        _hands.OpenRoom(room.id);
        _purchase = {Kind::Level, room.id};
        _hands.Tap(ButtonOf(room, room.GetLevel() == 0 ? "BuildBtn" : "UpgradeBtn", "upgrade"));
    }

    void Addon(const RoomData& room) {
        const auto addons = room.GetAddonDatas();
        const auto open = std::ranges::find_if(addons, [](const auto& addon) { return !addon->IsMaxLevel(); });
        if (open == addons.end()) return;
        _hands.OpenRoom(room.id);
        if (room.roomType == RoomType::Cube) _hands.Open("CubeUpgradeView", fmt::format("cube_{}_improve", room.id));
        _purchase = {Kind::Addon, room.id};
        _hands.Tap(fmt::format("addon_{}_buy", (*open)->index + 1));
    }

    void Research() {
        const Ref<TechnologyTree> tree = Module<TechnologyTree>();
        if (tree->IdleIncubatorCount() == 0) return;
        for (const auto& [id, tech] : tree->Data().Infos()) {
            if (!tree->Data().Price(tech) || !tree->Data().IsShown(tech) || !tree->CanUp(id) ||
                tree->Data().Research(id))
                continue;
            _hands.Open("TechnologyTreeView", "technologyTree_btn");
            _hands.Tap(fmt::format("tech_{}", id));
            _purchase = {Kind::Research, id};
            _hands.Tap("upgrade_btn");
            return;
        }
    }

    static std::string ButtonOf(const RoomData& room, std::string_view onPanel, std::string_view onRow) {
        return room.roomType == RoomType::Cube ? fmt::format("cube_{}_{}", room.id, onRow) : std::string(onPanel);
    }

    void OnWallet(ItemType item, std::int64_t amount) {
        std::int64_t& seen = item == ItemType::Cash ? _ledger.cash : _ledger.gems;
        const bool paid = amount < std::exchange(seen, amount);
        if (paid && _purchase) {
            switch (_purchase->kind) {
                case Kind::Level: ++_ledger.rooms[_purchase->id].paidLevels; break;
                case Kind::Addon: {
                    Ledger::Room& room = _ledger.rooms[_purchase->id];
                    const RoomModelInfo& saved = Module<SimWorld>()->Data().GetRoomData(_purchase->id)->ModelInfo();
                    if (room.addonLevel != saved.Level)
                        room = {.levels = room.levels,
                                .paidLevels = room.paidLevels,
                                .addonLevel = saved.Level,
                                .addons = AddonsOf(saved)};
                    ++room.paidAddons;
                    break;
                }
                case Kind::Research: ++_ledger.research[_purchase->id].paid; break;
            }
            // One tap pays once.
            _purchase.reset();
        }
        Write();
    }

    void Write() const {
        Store().SetString(LedgerKey, ToJson(_ledger));
        Store().Flush();
    }

    Playtest& _game;
    Hands _hands;
    RandomStream _random;
    Ledger _ledger;
    std::optional<Purchase> _purchase;
};

class KillTest : public testing::Test {
protected:
    Playtest::Options Options() const {
        return {.dataFolder = folder.Path(), .unixTime = startTime + launches * 3600, .prompts = false};
    }

    // A business with staff who cost nothing, so that all the cash that goes is spent by the shopper.
    void SetUp() override {
        Playtest game(Options());
        game.BeforeLaunch([] { Store().SetInt("User_Privacy", 1); });
        SkipGiftPacks(game);
        game.Start();
        Reach(game, Stage::Middle);
        game.EditSave<EmployeeModel>([](EmployeeModel& staff) {
            for (const auto& employee : staff.EmployeeModelInfos) employee->Cost = 0;
        });
        game.Restart();
        game.Finish();
        ++launches;
    }

    // Answers the child's process id; it signals on the pipe once it shops.
    pid_t LaunchShopper(int signal) {
        const Playtest::Options options = Options();
        const auto seed = static_cast<std::uint64_t>(launches++);
        const pid_t child = fork();
        if (child != 0) return child;
        try {
            Playtest game(options);
            game.Start();
            Shopper shopper(game, seed);
            game.Wait(0.1);
            [[maybe_unused]] const auto written = write(signal, "!", 1);
            shopper.ShopForever();
        } catch (const std::exception& error) {
            fmt::print(stderr, "The shopper stopped: {}\n", error.what());
        }
        _exit(EXIT_FAILURE);
    }

    void KillAtRandom(RandomStream& random) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = LaunchShopper(pipeEnds[1]);
        close(pipeEnds[1]);
        // Now and then during the launch, else while it shops.
        char signal = 0;
        if (random.Range(0, 5) == 0)
            usleep(static_cast<useconds_t>(random.Range(0, 300'000)));
        else
            ASSERT_EQ(read(pipeEnds[0], &signal, 1), 1) << "the shopper did not begin";
        close(pipeEnds[0]);
        usleep(static_cast<useconds_t>(random.Range(0, LatestKill * 1000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the shopper ended by itself";
    }

    // Reads the store as the kill left it, and then starts the game on it.
    void CheckTheSave() {
        std::map<std::string, std::string> records;
        Playtest game(Options());
        game.BeforeLaunch([&records] {
            for (const char* name : {"PlayerModel", "RoomModel", "TechnologyModel", "TechnologyIncubatorModel"})
                records[name] = framework::SaveCipher().Decrypt(Store().GetString(name));
            records[LedgerKey] = Store().GetString(LedgerKey);
            // This run changes the records too, and the next shopper may be killed before it opens a ledger of its own.
            Store().DeleteKey(LedgerKey);
            Store().Flush();
        });
        game.Start();
        ++launches;
        if (records[LedgerKey].empty()) return game.Finish();

        Ledger ledger;
        FromJson(records[LedgerKey], ledger);
        PlayerModel wallet;
        wallet.DeserializeData(records["PlayerModel"]);
        EXPECT_EQ(wallet.GetItem(ItemType::Cash), ledger.cash);
        EXPECT_EQ(wallet.GetItem(ItemType::Gem), ledger.gems);

        RoomModel rooms;
        rooms.DeserializeData(records["RoomModel"]);
        for (const auto& [id, paid] : ledger.rooms) {
            const RoomModelInfo& room = *rooms.GetInfo(id);
            EXPECT_EQ(LevelsOf(room) - paid.levels, paid.paidLevels) << "room " << id;
            if (room.Level == paid.addonLevel)
                EXPECT_EQ(AddonsOf(room) - paid.addons, paid.paidAddons) << "room " << id;
        }

        TechnologyModel done;
        TechnologyIncubatorModel running;
        done.DeserializeData(records["TechnologyModel"]);
        running.DeserializeData(records["TechnologyIncubatorModel"]);
        std::map<int, int> levels = ResearchLevels(done, running);
        for (const auto& [id, paid] : ledger.research) EXPECT_EQ(levels[id] - paid.levels, paid.paid) << "tech " << id;

        for (const auto& [id, room] : ledger.rooms) payments += room.paidLevels + room.paidAddons;
        for (const auto& [id, tech] : ledger.research) payments += tech.paid;
        game.Finish();
    }

    TemporaryFolder folder;
    std::int64_t startTime = Playtest::Options{}.unixTime;
    int launches = 0;
    int payments = 0;
};

TEST_F(KillTest, NeverSeparatesAPaymentFromWhatItBought) {
    RandomStream random(14);
    for (int kill = 0; kill < Kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill + 1));
        KillAtRandom(random);
        CheckTheSave();
    }
    // Not all in vain.
    EXPECT_GE(payments, Kills);
}

}  // namespace
}  // namespace playtest
