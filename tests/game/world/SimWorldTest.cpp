/*
 * Runs the game's world on test data and checks who comes, where they are sent and what is paid.
 * Most tests swap the strategy of a room for a recorder, which accepts customers as its two flags
 * say and keeps pointers to them, so that the world's own choices can be read without any service
 * taking place. Time passes only through the game fixture, so what the world does by itself shows
 * after a wait.
 */
#include "game/service/npc/NpcManager.h"
#include "game/service/strategies/StrategyBase.h"
#include "game/world/SimWorldConst.h"
#include "tests/support/WorldTest.h"

namespace {

using namespace game;

// Takes whoever is sent and leaves them standing.
struct Recorder : StrategyBase {
    bool CanServe(bool, bool) const override { return isIdle; }
    bool CanPush() const override { return hasSeat; }
    void PushCustomer(Npc& customer) override { customers.push_back(&customer); }

    bool isIdle = false;
    bool hasSeat = false;
    std::vector<Npc*> customers;
};

// Helpers shared by the tests: one puts a recorder in a room, one spawns a customer in the salon's
// lobby, and one measures the pace of arrivals.
class SimWorldTest : public WorldTest {
protected:
    static Recorder& Record(int roomId) {
        // The room owns the recorder, so the returned reference lasts only until its strategy is
        // set again.
        RoomOf(roomId).InitStrategy(std::make_unique<Recorder>());
        return static_cast<Recorder&>(*RoomOf(roomId).Strategy());
    }

    static Npc& AtSalonLobby() {
        return *World().SpawnCustomer(SectorType::Salon, 0, 0, Data().Spikes().GetInfo(SimWorldConst::SpikeLobbySalon));
    }

    // The seconds between two customers at the reception.
    double MeasureInterval(Recorder& reception) {
        // The first arrival only starts the clock, as it may come after any part of an interval;
        // the difference to the second is one whole interval.
        double times[2];
        for (double& time : times) {
            reception.customers.clear();
            game.RunUntil([&] { return !reception.customers.empty(); }, 120);
            time = Clock::Time();
        }
        return times[1] - times[0];
    }
};

TEST_F(SimWorldTest, SalariesLeaveEveryMinuteAndStopAtAnEmptyVault) {
    Hire(300);
    const auto salary = 300 + World().GetRealSalary(301);
    // After three payments less than one salary is left, so the fourth takes the remainder and the
    // cash ends at 0, not below it.
    for (const std::int64_t cash : {1000 - salary, 1000 - 2 * salary, 1000 - 3 * salary, 0}) {
        game.Wait(SimWorld::SalaryInterval);
        EXPECT_EQ(Wallet().Cash(), cash);
    }
}

TEST_F(SimWorldTest, SpawnBonusesBringCustomersAtOnceWhereverTheyComeFrom) {
    Recorder& reception = Record(701);
    const float rate = DataOf(301).Info().SpawnEnhance;
    // The rate counts customers per minute, so 60 / rate is the number of seconds between two of
    // them.
    EXPECT_NEAR(MeasureInterval(reception), 60 / rate, 0.05);

    const auto addons = DataOf(301).GetAddonDatas();
    const auto posters = *std::ranges::find_if(
        addons, [](const auto& addon) { return addon->info.AddonType == AddonType::SalonSpawnRateSubRatio; });
    ASSERT_TRUE(BuyAddon(301, posters->id));
    EXPECT_NEAR(MeasureInterval(reception), 60 / (rate * (1 + posters->GetValue() / 100)), 0.05);

    // Ratios from different sources add up before they are applied: posters of 20 and a general 80
    // make 100 percent, which doubles the rate and halves the interval to 30 / rate.
    World().UpdateAddonType({{{AddonType::SpawnRateSubRatio, 0, 100 - posters->GetValue()}}});
    EXPECT_NEAR(MeasureInterval(reception), 30 / rate, 0.05);
    // A buff multiplies the sum instead of joining it, and its value is a fraction: 1 means 1 + 1,
    // twice the doubled rate.
    World().UpdateBuffAddonType({{{AddonType::SpawnRateSubRatio, 0, 1}}});
    EXPECT_NEAR(MeasureInterval(reception), 15 / rate, 0.05);
}

TEST_F(SimWorldTest, ACustomerPrefersAnIdleRoomToASeatAndLeavesWithoutEither) {
    Record(701);
    Recorder &first = Record(301), &second = Record(302), &third = Record(303);
    const auto roomOfNext = [this] {
        Npc& customer = AtSalonLobby();
        World().DispatchCustomer(customer, 0.5f);
        // The second argument of the dispatch lengthens the patience by that share: 0.5 gives one
        // and a half times the usual timeout.
        EXPECT_EQ(customer.WaitingTimeout, 1.5f * Data().Info().WaitingTimeout);
        game.Wait(1);
        return customer.RoomId;
    };
    // Room 0 stands for no room at all. The flags are then raised step by step: with seats in 302
    // and 303 the earlier room wins, an idle 303 beats the seat in 302, and an idle 301 comes
    // before an idle 303.
    EXPECT_EQ(roomOfNext(), 0);
    second.hasSeat = third.hasSeat = true;
    EXPECT_EQ(roomOfNext(), 302);
    third.isIdle = true;
    EXPECT_EQ(roomOfNext(), 303);
    first.isIdle = true;
    EXPECT_EQ(roomOfNext(), 301);
}

TEST_F(SimWorldTest, VipsWaitWithoutLimitAndOnlyTeamsAreDismissed) {
    Record(301).hasSeat = true;
    std::vector<Npc*> singles;
    // Half of these are singles, and the whole queue is twice the constant, so a limit applied to
    // it would lose some of them.
    for (int i = 0; i < 2 * SimWorldConst::MaxSalonVipWaiting; ++i) {
        Npc& vip = AtSalonLobby();
        vip.Vip = i % 2 ? VipType::Team : VipType::Single;
        if (vip.Vip == VipType::Single) singles.push_back(&vip);
        World().DispatchCustomer(vip, 0);
    }
    World().DismissActorTeam();
    EXPECT_EQ(World().GetWaitingVip(SectorType::Clinic), nullptr);
    // Each call takes one VIP out of the queue, in order of arrival. The final null shows that the
    // teams are gone as well.
    for (Npc* single : singles) EXPECT_EQ(World().GetWaitingVip(SectorType::Salon), single);
    EXPECT_EQ(World().GetWaitingVip(SectorType::Salon), nullptr);
}

TEST_F(SimWorldTest, OneTeamArrivesAtATimeAndReportsAfterItsSpawnerHasGone) {
    Recorder& reception = Record(701);
    std::vector<int> served;
    const auto report = [&](int serial) { served.push_back(serial); };
    World().DispatchActorTeam(SectorType::TrainingBooking, "Dog show", 3, 2, 7, report);
    // Sent while the first team is still arriving, so it must be refused; if it came, an 8 would
    // turn up among the reports.
    World().DispatchActorTeam(SectorType::Salon, "Too soon", 3, 1, 8, report);
    game.Wait(5);
    EXPECT_EQ(reception.customers.size(), 2);
    game.Wait(5);
    // The recorder never serves anyone, so completion is called by hand, once for each of the
    // three guests.
    for (Npc* guest : reception.customers) {
        EXPECT_EQ(guest->Follower->Genders(), 2);
        guest->onComplete(*guest);
    }
    EXPECT_THAT(served, testing::ElementsAre(7, 7, 7));
}

TEST_F(SimWorldTest, RefillsAreRenewedAtMidnight) {
    const int limit = Data().Info().RefillLimit;
    Data().SubRefillLimit();
    game.Restart(60);
    EXPECT_EQ(Data().Model().FillLimit, limit - 1);
    // A whole day away passes midnight whatever the hour at which the test runs.
    game.Away(TimeUtil::OneDaySecond);
    game.Wait(2);
    EXPECT_EQ(Data().Model().FillLimit, limit);
}

TEST_F(SimWorldTest, TheBuiltWorldLoadsWithEveryExhibit) {
    for (const int level : {2, 3, 12}) {
        std::map<int, int> levels;
        // Rooms with fewer levels stop at their own maximum: at 12, a room that has 3 levels gets
        // 3.
        for (const auto& room : Data().GetRoomDatas()) levels[room->id] = std::min(level, room->Info().MaxLevel);
        // Levels 2 and 12 load season 1, level 3 loads season 2.
        SaveRunningSeason(1 + level % 2);
        RestartWith(levels);
        for (int exhibit = 0; exhibit <= 5; ++exhibit) World().AddExhibit(exhibit).Detach();
        // The exhibits load in detached tasks, which need some frames to run before the next
        // restart.
        game.Wait(0.2);
    }
}

}  // namespace
