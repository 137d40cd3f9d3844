// The whole business under a restless manager. Five minutes of it by default, two hours with QUILBET_LONG set.
#include <cstdlib>
#include <iostream>

#include "framework/tables/DataTableManager.h"
#include "game/service/npc/NpcManager.h"
#include "game/service/strategies/StrategyBase.h"
#include "game/world/SimWorldConst.h"
#include "platform/core/Random.h"
#include "tests/support/WorldTest.h"
#include "tools/playtest/BuiltWorld.h"
#include "tools/playtest/Grants.h"

namespace game {
namespace {

// All in seconds.
const int Duration = std::getenv("QUILBET_LONG") ? 2 * 60 * 60 : 5 * 60;
// The longest that a watched room may go without a service, or a customer without moving. It also
// sets the quota for cages at the end: 7200 / 480 / 2 = 7 in the long run, and 300 / 240 / 2 = 0
// in integers in the short one.
const int LongestStandstill = std::getenv("QUILBET_LONG") ? 8 * 60 : 4 * 60;
constexpr int LongestVacancy = 15;

// Compared with LiveCount(), so it limits NPCs in use and not those waiting in the pool. Reaching
// 450 already fails.
constexpr int MostNpcs = 450;

// Holds the manager's random choices and the watch on their effects. Once per simulated second the
// rooms and NPCs are checked, then Meddle() changes something, then the game runs on.
class SoakTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        playtest::BuiltWorld{.level = 1, .season = 1, .researched = true}.Enter(game);
        // Sorts rooms into overlapping lists: offices have their employees swapped, offices and
        // training cubes must keep serving, and those above level 0 are upgraded.
        for (const auto& room : Data().GetRoomDatas()) {
            if (room->roomType == RoomType::Office) _offices.push_back(room->id);
            if (room->roomType == RoomType::Office || room->sectorType == SectorType::TrainingCube)
                _busyRooms.push_back(room->id);
            if (room->GetLevel() > 0) _rooms.push_back(room->id);
        }
        // One employee more than the rooms hold, so that a swap has somebody to bring in.
        _spare = Hire();
    }

    void Meddle() {
        // Refilled every second, so that upgrades need not wait for earnings.
        Wallet().EarnItem(ItemType::Cash, Wallet().CashCapacity());
        // Every() and Pick() draw from one seeded stream, and Pick() draws only when its line is
        // chosen. Adding or moving a line therefore changes the whole run that follows.
        if (Every(3)) SwapEmployee(Pick(_offices));
        if (Every(20)) Upgrade(Pick(_rooms));
        if (Every(15)) SendVip(Pick(SimWorldConst::OfficeSectorList));
        if (Every(10)) JoinTheOldestGroup();
        if (Every(60)) World().SetCleanTarget(90102 + _random.Range(0, 3), _random.Range(0, 3));
        if (Every(60)) RoomOf(1301).FinishTraining(2);
        if (Every(60)) RoomOf(1101).FinishCleanBacker(2);
        // The inner draw picks the new state: about once a minute the buff is set, and one time in
        // four it is set to on.
        if (Every(60)) World().EnableBuff(BuffType::InstantServe, Every(4));
        if (_vacancy && now >= _vacancy->until) {
            Assign(_vacancy->roomId, _vacancy->employee);
            _vacancy.reset();
        }
    }

    void WatchRooms() {
        // Offices report a service by callback. Cubes are judged by their occupancy below.
        for (const int id : _offices) RoomOf(id).SetOnServeAction([this, id] { Served(id); });
        for (const SectorType cubes : {SectorType::BackerCube, SectorType::TrainingCube}) {
            for (const auto& cube : World().GetSectorRooms(cubes)) {
                const int id = cube->Data().id, occupied = cube->Strategy()->GetRuntimeCapacity();
                // A drop since the last second counts as one service, whether from 4 to 3 or from
                // 4 to 0. A cube seen for the first time compares with 0, so it cannot count.
                if (occupied < std::exchange(_occupied[id], occupied)) Served(id);
            }
        }
        // A failed ASSERT leaves just this function; the test's loop stops because it looks at
        // HasFatalFailure().
        for (const int id : _busyRooms) ASSERT_LT(now - _lastServed[id], LongestStandstill) << "room " << id;
    }

    void WatchNpcs() {
        int strayPets = 0;
        for (const auto& npc : World().NpcMgr().All()) {
            const bool isActive = npc->Entity().Active;
            // Active pets add one and pets with an owner take one off. With five active and three
            // owned, two remain, and the occupied cages must account for them.
            if (isActive && npc->PuppetType == PuppetType::Pet) ++strayPets;
            if (npc->Follower && npc->Follower->PuppetType == PuppetType::Pet) --strayPets;

            auto& [place, since] = _lastMoved[npc.get()];
            // Stores the new position while comparing the old one, so it tells whether the NPC has
            // moved since the previous second.
            const bool hasMoved = std::exchange(place, npc->GetEffectPos()) != npc->GetEffectPos();
            // The clock restarts for anyone but an active customer. That also keeps an old wait
            // from being charged to an NPC that comes back from the pool.
            if (hasMoved || !isActive || npc->PuppetType != PuppetType::Customer) since = now;
            longestWait = std::max(longestWait, now - since);
            ASSERT_LT(now - since, LongestStandstill)
                << "a customer of sector " << EnumName(npc->SectorType) << ", room " << npc->RoomId << ", VIP "
                << npc->IsVip() << ", at " << place.x << ", " << place.z;
        }
        ASSERT_LE(strayPets, World().GetRuntimeCapacity(SectorType::BackerCube)) << "a pet has neither owner nor cage";
        mostNpcs = std::max(mostNpcs, World().NpcMgr().LiveCount());
        ASSERT_LT(mostNpcs, MostNpcs);
    }

    int now = 0;
    int longestWait = 0, mostNpcs = 0, swaps = 0, upgrades = 0, vipsSent = 0, vipsServed = 0;
    std::map<int, int> served;

private:
    struct Vacancy {
        int roomId;
        std::uint32_t employee;
        int until;
    };

    // True once in the given number of calls on average. Range() excludes its upper bound, which
    // Pick() relies on too.
    bool Every(int seconds) { return _random.Range(0, seconds) == 0; }
    template <class Items>
    Items::value_type Pick(const Items& items) {
        // Items must not be empty, or there is no valid index to draw.
        return items[_random.Range(0, static_cast<int>(items.size()))];
    }

    void SwapEmployee(int roomId) {
        const std::uint32_t present = DataOf(roomId).ModelInfo().employee;
        // The room has nobody to take away, for instance because its vacancy is still open.
        if (present == 0) return;
        ++swaps;
        // Usually the spare takes over and the one present becomes the spare. With no vacancy
        // open, one time in three the room stays empty for 1 to 14 seconds instead. An employee is
        // thus in a room, in _spare or in _vacancy, but not in two of them.
        if (_vacancy || !Every(3)) return Assign(roomId, std::exchange(_spare, present));
        Assign(roomId, 0);
        _vacancy = {roomId, present, now + _random.Range(1, LongestVacancy)};
    }

    void Upgrade(int roomId) {
        BuyAllAddons(roomId);
        if (!StartUpgrade(roomId)) return;
        // Gives the gems that the remaining time is worth, so that the upgrade can be finished at
        // once.
        playtest::Give(ItemType::Gem, SimWorldConst::TimeToGem(DataOf(roomId).GetLeftUpgradeTime()));
        World().OnUpgradeFinish(roomId);
        ++upgrades;
    }

    void SendVip(SectorType sector) {
        const SimWorld::ActorList guest = World().RandomActorList(sector);
        // Half of the boarding VIPs come without a pet, to collect one.
        const bool collects = sector == SectorType::BackerBooking && Every(2);
        World().DispatchActor(guest.Customer, collects ? SimWorldConst::NoPetId : guest.Pet, guest.Name, sector,
                              [this](Npc&) { ++vipsServed; });
        ++vipsSent;
    }

    void Served(int roomId) {
        ++served[roomId];
        _lastServed[roomId] = now;
    }

    // The desks always fill the first open group, and cannot work fast enough to need all four.
    void JoinTheOldestGroup() {
        const auto cubes = World().GetSectorRooms(SectorType::TrainingCube);
        // Picks the cube that has gone longest without a service. One that has not served yet
        // counts as served at 0, so it goes first.
        const auto cube =
            std::ranges::min(cubes, {}, [this](const auto& each) { return _lastServed[each->Data().id]; });
        if (!cube->Strategy()->CanPush()) return;
        Npc& owner =
            *World().SpawnCustomer(SectorType::TrainingCube, 0, SimWorldConst::DogId, cube->GetClientGenSpikeInfo(0));
        cube->Strategy()->Booking(owner);
        cube->Strategy()->PushCustomer(owner);
    }

    // The seed is fixed, so a run draws the same numbers again.
    RandomStream _random{6};
    std::vector<int> _offices, _busyRooms, _rooms;
    std::uint32_t _spare = 0;
    std::optional<Vacancy> _vacancy;
    std::map<int, int> _lastServed, _occupied;
    std::map<const Npc*, std::pair<Vector3, int>> _lastMoved;
};

TEST_F(SoakTest, EveryRoomKeepsServingAndNobodyIsStuck) {
    for (; now < Duration && !HasFatalFailure(); ++now) {
        // The checks come before Meddle(), so they judge what the last second led to and not a
        // change made a moment ago.
        WatchRooms();
        WatchNpcs();
        Meddle();
        game.Wait(1);
    }
    std::cout << fmt::format(
        "{} s, {} swaps, {} upgrades, {} of {} VIPs served, at most {} NPCs of {} made, longest wait {} s\n", now,
        swaps, upgrades, vipsServed, vipsSent, mostNpcs, World().NpcMgr().All().size(), longestWait);
    for (const auto& [id, count] : served) std::cout << id << ": " << count << "  ";
    std::cout << '\n';
    // A VIP who reported twice could push the count above those sent. Fewer is fine, as some may
    // still be waiting at the end.
    EXPECT_LE(vipsServed, vipsSent);
    // A cage is emptied only now and then.
    for (const auto& cube : World().GetSectorRooms(SectorType::BackerCube))
        EXPECT_GE(served[cube->Data().id], Duration / LongestStandstill / 2) << "room " << cube->Data().id;
    EXPECT_GT(game.Record<SeasonModel>().GetInfo(1)->Exp, 0);
}

}  // namespace
}  // namespace game
