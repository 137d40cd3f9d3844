/*
 * Drives the waiting zone, the loafing zone and the pet training patterns frame by frame and
 * checks where the NPCs end up. The fixture lays the way-points out on a grid, so a position gives
 * both the row and the number of a way-point. Zones have to be ticked by hand through Run, while a
 * pattern moves its pets on plain frames once Enrol has added them and begun the training.
 */
#include "game/service/strategies/PetTraining.h"
#include "game/service/strategies/StrictLoafingZone.h"
#include "game/service/strategies/WaitingZone.h"
#include "platform/animation/Animator.h"
#include "tests/support/NpcTest.h"

namespace game {
namespace {

class ZonesTest : public NpcTest {
protected:
    // Way-point n of a function lies at x = n, and each function has a row of its own.
    ZonesTest() {
        // Rows lie 3 apart in list order: waiting at z = 3, loafing at 6, petchair at 9 and the
        // four numbered petchair rows at 12 to 21. The pet tests compare z with these values, so a
        // function added earlier in the list would shift them.
        float z = 0;
        for (const char* function :
             {"waiting", "loafing", "petchair", "petchair_1", "petchair_2", "petchair_3", "petchair_4"}) {
            z += 3;
            for (int n = 1; n <= 12; ++n)
                spikes.SpikeInfos[fmt::format("room_{}_{}", function, n)] = At(static_cast<float>(n), z);
        }
    }

    static int NumberAt(const Npc& npc) { return ToInt(std::round(npc.GetEffectPos().x)); }

    template <class Zone>
    static void Run(Zone& zone, float seconds) {
        // Both have to advance together: the tick drives the zone, the frame moves the NPCs.
        for (int frame = 0; frame < ToInt(seconds * FrameRate); ++frame) {
            zone.Tick(1.0f / FrameRate);
            RunFrames();
        }
    }

    Npc& Push(WaitingZone& zone, float patience = 1000) {
        Npc& customer = SpawnCustomer();
        customer.WaitingTimeout = patience;
        zone.PushNpc(customer);
        return customer;
    }

    std::vector<Npc*> Enrol(IPetTraining& pattern, std::vector<int> places) {
        std::vector<Npc*> pets;
        for (const int place : places) {
            pets.push_back(npcs->GetNpc(PuppetType::Pet, Dog));
            // Places count from 0 and way-points from 1, so place 2 starts on petchair way-point
            // 3, at x = 3 and z = 9.
            pets.back()->Spawn(At(static_cast<float>(place + 1), 9));
            pattern.AddPet(*pets.back(), place);
        }
        pattern.BeginTrain();
        return pets;
    }

    SpikeDataTable spikes;
};

TEST_F(ZonesTest, TheFirstToComeIsTakenAndTheSeatFreeLongestIsGiven) {
    WaitingZone zone(2, "room", spikes);
    Npc& first = Push(zone);
    Npc& second = Push(zone);
    EXPECT_FALSE(zone.CanPush());
    EXPECT_EQ(zone.PopNpc(), &first);

    zone.Expand(3);
    // Asking for fewer seats takes none away. The free seats now stand as 1, 3: seat 1 came back
    // with the first pop and seat 3 was added after it. The second pop puts seat 2 behind them,
    // hence 1, 3, 2 below.
    zone.Expand(1);
    EXPECT_EQ(zone.PopNpc(), &second);
    const std::array next{&Push(zone), &Push(zone), &Push(zone)};
    Run(zone, 5);
    EXPECT_EQ((std::array{NumberAt(*next[0]), NumberAt(*next[1]), NumberAt(*next[2])}), (std::array{1, 3, 2}));
    EXPECT_TRUE(next[0]->Sitdown());
    EXPECT_FALSE(first.Sitdown()) << "taken on its way to a seat";
}

TEST_F(ZonesTest, PatienceRunsOutOnlyOnceSeated) {
    WaitingZone zone(1, "room", spikes);
    Npc& customer = Push(zone, 1);
    // The patience of 1 is shorter than this run, yet it stays untouched because the customer is
    // not seated so far.
    Run(zone, 2);
    EXPECT_EQ(customer.WaitingTimeout, 1);
    Run(zone, 1.5f);
    EXPECT_EQ(zone.GetCurCount(), 0);
    EXPECT_TRUE(zone.CanPush());
    Run(zone, 3);
    EXPECT_EQ(npcs->LiveCount(), 0);
}

TEST_F(ZonesTest, ShoppersWanderUntilReadyAndVipsPayFirst) {
    StrictLoafingZone zone(3, "room", spikes, 2);
    Npc& shopper = SpawnCustomer();
    Npc& vip = SpawnCustomer();
    vip.Vip = VipType::Single;
    shopper.WaitingTimeout = 3;
    vip.WaitingTimeout = 7;
    for (Npc* npc : {&shopper, &vip}) {
        EXPECT_TRUE(zone.CanPush());
        zone.PushNpc(*npc);
        zone.BeginLoaf(*npc);
    }
    EXPECT_FALSE(zone.CanPush()) << "one spot stays free";

    Run(zone, 5);
    const int firstSpot = NumberAt(shopper);
    EXPECT_EQ(zone.PopNpc(), nullptr);
    Run(zone, 15);
    EXPECT_NE(NumberAt(shopper), firstSpot);
    // The VIP has the longer timeout, 7 against 3, but still goes first.
    EXPECT_EQ(zone.PopNpc(), &vip);
    EXPECT_EQ(zone.PopNpc(), &shopper);
}

TEST_F(ZonesTest, AShopperWhoseTimeAtASpotEndsAsItBecomesReadyMovesOnceMore) {
    StrictLoafingZone zone(3, "room", spikes, 2);
    Npc& shopper = SpawnCustomer();
    shopper.WaitingTimeout = 2;
    zone.PushNpc(shopper);
    zone.BeginLoaf(shopper);
    // The step limit ends the loop after about 10 s even if "pick" is never set.
    for (int step = 0; step < 100 && !shopper.Entity().GetAnimator().GetBool("pick"); ++step) Run(zone, 0.1f);
    const int firstSpot = NumberAt(shopper);

    Run(zone, 10);
    const int lastSpot = NumberAt(shopper);
    EXPECT_NE(lastSpot, firstSpot);
    Run(zone, 10);
    EXPECT_EQ(NumberAt(shopper), lastSpot);
    EXPECT_EQ(zone.PopNpc(), &shopper);
}

TEST_F(ZonesTest, TheSecondPatternsTricksGoByPlace) {
    const auto pattern = IPetTraining::Create(2, spikes, "room");
    // Tricks are compared in order of enrolment: place 5 gets training4, place 2 training2 and
    // place 3 training3.
    const auto pets = Enrol(*pattern, {5, 2, 3});
    RunFrames();
    for (std::size_t i = 0; const char* trick : {"training4", "training2", "training3"})
        EXPECT_TRUE(pets[i++]->Entity().GetAnimator().GetBool(trick)) << trick;
    EXPECT_GE(pets[0]->Speed(), 3);
    pattern->Clear();
    EXPECT_EQ(pets[0]->Speed(), 1.5f);
}

TEST_F(ZonesTest, TheFormationPatternsKeepComingBackToTheStart) {
    for (const int cube : {3, 4}) {
        const auto pattern = IPetTraining::Create(cube, spikes, "room");
        const auto pets = Enrol(*pattern, {2, 0, 1});
        int laps = 0;
        bool wasOut = false;
        for (int frame = 0; frame < 40 * FrameRate; ++frame) {
            RunFrames();
            const float z = pets[0]->GetEffectPos().z;
            // A lap needs z above 11 and then below 10.5. The gap between the bounds keeps a pet
            // that hovers near one of them from being counted twice. The flag is cleared only when
            // z is low, since the exchange is not evaluated otherwise.
            if (z > 11) wasOut = true;
            if (z < 10.5f && std::exchange(wasOut, false)) ++laps;
        }
        EXPECT_GE(laps, 3) << "cube " << cube;
        EXPECT_EQ(NumberAt(*pets[0]), 1) << "the first to settle takes the first entry";
    }
}

TEST_F(ZonesTest, AnUnknownPatternAndAThirteenthPetAreLoggedAndSkipped) {
    const auto none = IPetTraining::Create(5, spikes, "room");
    const auto idle = Enrol(*none, {0});
    const auto full = IPetTraining::Create(3, spikes, "room");
    const auto pets = Enrol(*full, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // One error is for pattern 5 and one for place 12, the thirteenth pet; a row has twelve
    // way-points.
    EXPECT_EQ(TakeErrors().size(), 2u);
    RunFrames(FrameRate / 2);
    EXPECT_EQ(idle[0]->GetEffectPos().z, 9);
    EXPECT_GT(pets[11]->GetEffectPos().z, 9);
    EXPECT_EQ(pets[12]->GetEffectPos().z, 9);
}

}  // namespace
}  // namespace game
