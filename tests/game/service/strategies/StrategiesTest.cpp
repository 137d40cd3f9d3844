/*
 * Sends customers into the rooms of a restarted world and polls, as game time runs, for what they,
 * their pets and the staff do. Open() sets the levels, staffs the offices and hooks up the
 * counters, so it comes before a test's own customers. Await() runs the game until a condition
 * holds, so a row of such calls also checks the order of events. Many tests take an employee away
 * in mid-service and look at what is left behind. SeasonRoomTest runs one scenario for both
 * seasonal rooms.
 */
#include <numeric>

#include "game/goals/seasons/SeasonManager.h"
#include "game/service/npc/Displays.h"
#include "game/service/npc/NpcManager.h"
#include "game/service/strategies/BackerZone.h"
#include "game/service/strategies/StrategyBase.h"
#include "game/world/SimWorldConst.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

using namespace SimWorldConst;

constexpr int Market = 101, Salon = 301, Clinic = 401, BoardingDesk = 501, TrainingDesk = 601, Reception = 701;
constexpr int Kennel = 110101, Ground = 130101, LeoRoom = 1601, FishRoom = 1701;
// The limit for a single Await(), not for a whole test.
constexpr double LongEnough = 120;

// Without a counter nobody gets past the reception, so the rooms have only the customers that a test sends them.
class StrategiesTest : public WorldTest {
protected:
    // Staffs the offices, and lets those who are there at the start be served.
    void Open(std::map<int, int> levels) {
        RestartWith(levels);
        // Trash would stop a room after some services; the cleaning test switches this off again.
        World().EnableBuff(BuffType::NoTrash, true);
        for (const auto& [id, level] : levels) {
            if (DataOf(id).roomType == RoomType::Office) Assign(id, Hire(0));
        }
        // Waits until nobody in a room is on their feet and the staffed rooms can serve. The
        // counters are hooked up after this, so the first customers do not count.
        Await("the rooms to empty", [] {
            return std::ranges::none_of(World().NpcMgr().All(),
                                        [](const auto& npc) { return npc->RoomId != 0 && !npc->Sitdown(); }) &&
                   std::ranges::all_of(Data().GetRoomDatas(), [](const auto& room) {
                       return room->ModelInfo().employee == 0 || Strategy(room->id).CanServe(false, false);
                   });
        });

        // Makes room below the wallet's capacity, so that a payment shows as a rise in cash.
        Wallet().ConsumeItem(ItemType::Cash, Wallet().Cash() / 2);
        // Counts rises only: from 500 to 400 to 450 is one payment. Any other income, such as a
        // milestone, counts as well.
        Wallet().AddItemChangeListener(ItemType::Cash, [this, last = Wallet().Cash()](std::int64_t cash) mutable {
            if (cash > std::exchange(last, cash)) ++payments;
        });
        World().AddPetGalleryServiceCallback([this](int, SectorType sector) { ++petsReported[sector]; });
    }

    static StrategyBase& Strategy(int roomId) { return *RoomOf(roomId).Strategy(); }
    static const SpikeInfo& Point(const std::string& name) { return Data().Spikes().GetInfo(name); }
    static bool IsAt(const Npc& npc, const std::string& point) {
        // The distance includes height, so a pet on the floor beside a raised table can fail this.
        return glm::distance(npc.GetEffectPos(), Point(point).Position) < 0.2f;
    }
    static bool Does(const Npc& npc, const char* action) { return npc.Entity().GetAnimator().GetBool(action); }
    // The NPC's state and its animation flag can differ, so either one counts as sitting.
    static bool Sits(const Npc& npc) { return npc.Sitdown() || Does(npc, SitStatus); }
    static int Effects(int roomId) {
        return RoomOf(roomId).Node().Find(fmt::format("{}_EffectRoot", roomId))->ChildCount();
    }
    static std::string PointOf(int roomId, std::string_view name) {
        // With the prefix salon_1 and the name petchair this gives salon_1_petchair_1.
        return RoomSpikePrefix(DataOf(roomId).sectorType, roomId) + "_" + std::string(name) + "_1";
    }
    static std::string Emoji(Npc& npc) {
        // Yields an empty string when another kind of display is up, or none.
        const auto emoji = npc.Hud().Current().As<EmojiDisplay>();
        return emoji ? emoji->Content() : "";
    }
    // The sound that the NPC plays, if any.
    static std::string Sound(const Npc& npc) {
        const auto source = npc.Entity().Node().GetComponentInChildren<AudioSource>();
        return source && source->IsPlaying() ? source->clip->Name() : "";
    }
    static std::vector<Npc*> Staff(PuppetType type) {
        std::vector<Npc*> found;
        for (const auto& npc : World().NpcMgr().All()) {
            // Recycled NPCs stay in the manager's list, so the inactive ones are left out. The
            // pointers found still belong to the manager.
            if (npc->Entity().Active && npc->PuppetType == type) found.push_back(npc.get());
        }
        return found;
    }

    Npc& Spawn(int roomId, int pet = DogId) {
        Npc& customer =
            *World().SpawnCustomer(DataOf(roomId).sectorType, 0, pet, RoomOf(roomId).GetClientGenSpikeInfo(0));
        // Far longer than any Await(), so nobody gives up unless a test lowers it.
        customer.WaitingTimeout = 1000;
        customer.onComplete = [this](Npc&) { ++completions; };
        return customer;
    }
    Npc& Send(int roomId, int pet = DogId) {
        Npc& customer = Spawn(roomId, pet);
        // Goes straight to the room, past the reception and its counter.
        Strategy(roomId).PushCustomer(customer);
        return customer;
    }
    Npc& SendVip(int roomId) {
        Npc& vip = Spawn(roomId);
        // The VIP mark is set before the dispatch, which goes through the world and not directly
        // to the room as in Send().
        vip.Vip = VipType::Team;
        vip.WaitingTimeout = 0;
        World().DispatchCustomer(vip, 0);
        return vip;
    }
    void Build(int roomId) {
        ASSERT_TRUE(StartUpgrade(roomId));
        // Finishing the upgrade early is paid for in gems, so they have to be there first.
        Wallet().EarnItem(ItemType::Gem, 1000);
        World().OnUpgradeFinish(roomId);
    }

    void Await(std::string_view what, const std::function<bool()>& done) { game.Expect(what, done, LongEnough); }
    void AwaitGone(const Npc& npc) {
        Await("the customer to leave", [&] { return !npc.Entity().Active; });
    }

    int payments = 0, completions = 0;
    std::map<SectorType, int> petsReported;
};

TEST_F(StrategiesTest, ACustomerIsReceivedGroomedAndPaysAtTheEndOfTheWork) {
    Open({{Salon, 1}});
    // This is the counter without which the customer would get no further than the reception.
    Build(70101);
    // Starts at the street entry instead of in the room, so the customer takes the whole route.
    Npc& customer = *World().SpawnCustomer(SectorType::Salon, 0, DogId, Point(SpikeEntryFront));
    const Npc& pet = *customer.Follower;
    World().OnSpawnCustomer(customer);

    Await("a talk at the counter", [&] { return IsAt(customer, "reception_1_counter_1") && Does(customer, AnimTalk); });
    Await("its wish to show", [&] { return Emoji(customer) == EmojiSalon; });
    Await("the pet on its chair", [&] { return IsAt(pet, "salon_1_petchair_1"); });
    // The work may take place at the tub or at the table.
    Await("the grooming", [&] { return IsAt(pet, "salon_1_pettub_1") || IsAt(pet, "salon_1_pettable_1"); });
    // Read while the grooming is under way, so the check below shows that the payment falls
    // between here and the pick-up.
    const int before = payments;
    Await("the owner on the sofa", [&] { return IsAt(customer, "salon_1_sofa_1") && customer.Sitdown(); });
    Await("the pet to be picked up", [&] { return pet.Entity().IsCarried(); });
    EXPECT_EQ(payments, before + 1);
    AwaitGone(customer);
    EXPECT_FALSE(pet.Entity().Active);
}

TEST_F(StrategiesTest, EveryDeskPutsThePetOnItsPlaceWithoutSittingItDown) {
    Open({{Salon, 1}, {Clinic, 1}, {BoardingDesk, 1}, {TrainingDesk, 1}});
    for (const int desk : {Salon, Clinic, BoardingDesk, TrainingDesk}) {
        SCOPED_TRACE(desk);
        const Npc& pet = *Send(desk).Follower;
        bool sat = false;
        Await("the pet on its place", [&] {
            // Looks at every poll, as a pet that sat down briefly on the way would be standing
            // again at the end.
            sat |= Sits(pet);
            return IsAt(pet, PointOf(desk, SpikePetChair));
        });
        EXPECT_FALSE(sat || Sits(pet));
    }
}

// The salon's effect goes with its employee. The clinic's preparation is only over once somebody has finished it.
TEST_F(StrategiesTest, TheClinicsPreparationOutlastsItsEmployeeUntilTheTreatmentBegins) {
    Open({{Salon, 1}, {Clinic, 1}});
    const std::uint32_t vet = DataOf(Clinic).ModelInfo().employee;
    for (const int room : {Salon, Clinic}) {
        SCOPED_TRACE(room);
        Send(room);
        Await("the work", [&] { return Effects(room) > 0; });
        // Takes the employee away as soon as the effect shows. After five seconds the salon's
        // effect must be gone and the clinic's still there.
        Assign(room, 0);
        game.Wait(5);
        EXPECT_EQ(Effects(room) > 0, room == Clinic);
    }

    Assign(Clinic, vet);
    // The loop has emptied both desks, so the vet just put back is the first employee found.
    Npc& staff = *Staff(PuppetType::Employee).at(0);
    // The vet prepares all over again for the same pet, and the old effect lasts until the
    // progress bar of the treatment appears.
    Await("the preparation again", [&] { return Does(staff, AnimPrepare); });
    EXPECT_GT(Effects(Clinic), 0);
    Await("the treatment", [&] { return static_cast<bool>(staff.Hud().Current().As<ProgressDisplay>()); });
    EXPECT_EQ(Effects(Clinic), 0);
}

// The pet cries from the start of its treatment until it is over, whoever treats it.
TEST_F(StrategiesTest, APetSobsThroughItsTreatmentThoughTheVetIsTakenAway) {
    Open({{Clinic, 1}});
    const std::uint32_t vet = DataOf(Clinic).ModelInfo().employee;
    const Npc& pet = *Send(Clinic, CatId).Follower;
    Await("the sob", [&] { return Sound(pet) == SoundSobCat; });

    Assign(Clinic, 0);
    game.Wait(5);
    EXPECT_EQ(Sound(pet), SoundSobCat);

    Assign(Clinic, vet);
    Npc& staff = *Staff(PuppetType::Employee).at(0);
    // The treatment starts afresh with the returned vet, and the sob has to run on across that
    // restart until the payment.
    Await("the treatment again", [&] { return static_cast<bool>(staff.Hud().Current().As<ProgressDisplay>()); });
    EXPECT_EQ(Sound(pet), SoundSobCat);
    Await("the payment", [&] { return payments == 1; });
    EXPECT_EQ(Sound(pet), "");
}

TEST_F(StrategiesTest, ThoseWhoCannotBeServedLeaveWithTheReason) {
    Open({{Market, 1}});
    // With nobody at the desk, customers stay in the shop and it can be filled up below.
    Assign(Market, 0);

    Npc& impatient = Spawn(Salon);
    // Replaces the long patience from Spawn(), so that this customer gives up while it sits.
    impatient.WaitingTimeout = 2;
    Await("a seat", [] { return Strategy(Salon).CanPush(); });
    Strategy(Salon).PushCustomer(impatient);
    Await("it to sit", [&] { return impatient.Sitdown() && !impatient.Entity().Moving; });
    Await("it to give up", [&] { return Emoji(impatient) == EmojiTimeout; });

    Npc& seatless = Spawn(Reception);
    // No counter is built here, so the reception has no seat to offer.
    Strategy(Reception).PushCustomer(seatless);
    Await("no seat", [&] { return Emoji(seatless) == EmojiNoWaiting; });

    while (Strategy(Market).CanServe(false, false)) SendVip(Market);
    // The VIPs above have filled the shop to its limit, so this customer finds no place.
    Npc& crowded = Send(Market);
    Await("a crowded shop", [&] { return Emoji(crowded) == EmojiShopFull; });
    AwaitGone(crowded);
    EXPECT_EQ(payments, 0);
}

// The employee is taken away, and soon replaced, each time that the service has got a little further.
TEST_F(StrategiesTest, AServicePaysOnceHoweverOftenTheEmployeeChanges) {
    Open({{Market, 1},
          {Salon, 1},
          {Clinic, 1},
          {BoardingDesk, 1},
          {TrainingDesk, 1},
          {1101, 1},
          {Kennel, 3},
          {1301, 1},
          {Ground, 3}});
    World().EnableBuff(BuffType::InstantServe, true);
    // Boarding comes twice: without a pet the customer collects one, with a cat it leaves one.
    // That makes the two reports expected at the end.
    const std::pair<int, int> services[] = {{Market, DogId},         {Salon, DogId},        {Clinic, CatId},
                                            {BoardingDesk, NoPetId}, {BoardingDesk, CatId}, {TrainingDesk, DogId}};
    for (const auto& [room, pet] : services) {
        SCOPED_TRACE(room);
        // With true this asks for a cage that can take a pet, with false for one whose pet can be
        // collected.
        Await("a cage", [pet] { return World().GetBackerSpot(pet != NoPetId); });
        // Reset after the wait, during which payments could still come in.
        payments = completions = 0;
        const int servedBefore = World().ServedCount();
        const std::uint32_t employee = DataOf(room).ModelInfo().employee;
        Send(room, pet);

        // Completion alone is not enough; the desk must also be ready for its next customer.
        const auto isOver = [&] { return completions > 0 && Strategy(room).CanServe(false, false); };
        int swaps = 0;
        // The employee's stints double from 0.02 to 20.48 seconds and then start over. The short
        // ones interrupt a step almost at once, and the long ones let it finish so that the
        // service gets ahead.
        for (double stint = 0.02; !isOver(); ++swaps, stint = stint > 20 ? 0.02 : stint * 2) {
            ASSERT_LT(swaps, 200);
            const int paid = payments;
            // Stops at the moment of payment and goes back to short stints, so that the next
            // interruptions come right after it, where a second payment would be most likely.
            if (game.RunUntil([&] { return payments > paid || isOver(); }, stint)) stint = 0.02;
            Assign(room, 0);
            game.Wait(0.1);
            Assign(room, employee);
        }
        EXPECT_EQ(payments, 1);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(World().ServedCount(), servedBefore + 1);
    }
    // Five desks were staffed, so the many changes have left no surplus employee standing about.
    EXPECT_EQ(std::ssize(Staff(PuppetType::Employee)), 5);
    EXPECT_EQ(petsReported[SectorType::BackerBooking], 2);
}

TEST_F(StrategiesTest, APetThatIsBeingCarriedIsLeftOnItsTable) {
    Open({{Clinic, 1}});
    const Npc& pet = *Send(Clinic).Follower;
    // The work is paid for and the pet is in the employee's arms, so removing the employee now
    // would leave it without a carrier.
    Await("the way back", [&] { return payments == 1 && pet.Entity().IsCarried(); });
    Assign(Clinic, 0);
    game.Wait(1);
    EXPECT_TRUE(IsAt(pet, "clinic_1_petoperation_1") || IsAt(pet, "clinic_1_petsurgery_1"));
}

TEST_F(StrategiesTest, VipsGoFirstAndReportOnceThoughSentOnToAShop) {
    Open({{Market, 1}, {Salon, 1}, {Clinic, 1}});
    const UpdateAddonArg alwaysToMarket[] = {{AddonType::ToMarketOddsAdd, 0, 1000}};
    World().UpdateAddonType(alwaysToMarket);
    // Makes sure that the odds do send customers on, or the rest would prove nothing.
    ASSERT_EQ(DataOf(Salon).NextSector(), SectorType::Market);

    // The first customer keeps the desk busy and the second waits on a seat. Neither reports, so
    // completions counts the VIPs alone.
    Send(Salon).onComplete = nullptr;
    Npc& seated = Send(Salon);
    seated.onComplete = nullptr;
    Npc& vip = SendVip(Salon);
    Await("the VIP's turn", [&] { return vip.RoomId == Salon; });
    // The VIP came last, yet the earlier customer is still waiting when its turn begins.
    EXPECT_TRUE(seated.Sitdown());
    Await("the VIP to shop", [&] { return Does(vip, ShoppingStatus); });
    AwaitGone(vip);
    // The VIP has been through two rooms but reports once.
    EXPECT_EQ(completions, 1);

    Npc& patient = SendVip(Clinic);
    Await("the clinic to finish", [&] { return completions == 2; });
    EXPECT_EQ(patient.SectorType, SectorType::Clinic) << "the clinic sends no VIP on";
}

TEST_F(StrategiesTest, AVipIsNotSentOnToAShopThatIsNotBuilt) {
    Open({{Salon, 1}});
    const UpdateAddonArg alwaysToMarket[] = {{AddonType::ToMarketOddsAdd, 0, 1000}};
    World().UpdateAddonType(alwaysToMarket);
    // The odds point to a market that this world lacks, so the VIP has to leave from the salon
    // instead of waiting for a place there.
    AwaitGone(SendVip(Salon));
}

TEST_F(StrategiesTest, CubesBuiltOutOfOrderEachHaveTheirOwnWorker) {
    // The cubes ending in 03 exist before those ending in 01, and none ending in 02 is opened.
    Open({{Reception, 3}, {70103, 1}, {901, 3}, {90103, 1}});
    for (const int cube : {70101, 90101}) Build(cube);
    World().SetCleanTarget(90102, 1);
    World().SetCleanTarget(90103, 1);

    for (const auto& [type, point] : {std::pair{PuppetType::Receptionist, "reception_1_staff_"},
                                      std::pair{PuppetType::CleaningStaff, "clean_1_standby_"}}) {
        const auto staff = Staff(type);
        EXPECT_EQ(staff.size(), 2u);
        // Workers stand at the points with their cube's number. Numbering them by count would put
        // one at point 2.
        for (const char* number : {"1", "3"}) {
            const auto isThere = [&](const Npc* npc) { return IsAt(*npc, std::string(point) + number); };
            EXPECT_EQ(std::ranges::count_if(staff, isThere), 1) << point << number;
        }
    }
}

TEST_F(StrategiesTest, ADirtySalonStopsUntilACleanerWhoseTargetFitsHasTakenItAll) {
    Open({{Salon, 5}, {901, 1}, {90101, 1}});
    World().EnableBuff(BuffType::NoTrash, false);
    // This target does not fit the salon, so its trash is left lying while the next customer
    // waits.
    World().SetCleanTarget(90101, 2);
    while (RoomOf(Salon).TrashCount() == 0) AwaitGone(Send(Salon));
    const int paid = payments;
    const Npc& next = Send(Salon);
    game.Wait(15);
    EXPECT_TRUE(next.Sitdown());
    ASSERT_EQ(RoomOf(Salon).TrashCount(), 3);

    World().SetCleanTarget(90101, 1);
    // One load takes only part of the three pieces. The salon stays closed until the second trip
    // has taken the rest.
    Await("a first load", [] { return RoomOf(Salon).TrashCount() < 3; });
    EXPECT_EQ(Strategy(901).GetRuntimeCapacity(), 2);
    EXPECT_FALSE(Strategy(Salon).CanServe(false, false));
    Await("the second trip", [] { return RoomOf(Salon).TrashCount() == 0; });
    Await("the next service", [&] { return payments > paid; });
}

TEST_F(StrategiesTest, DogsTrainOnceTheGroupIsFullAndTheSkillEndsOnlyARunningTraining) {
    Open({{TrainingDesk, 1}, {1301, 1}, {Ground, 3}});
    StrategyBase& ground = Strategy(Ground);
    const Npc& trainer = *Staff(PuppetType::Trainer).at(0);
    Await("an open group", [&] { return ground.CanPush(); });
    // Returns what it could not use: no training is running yet, so both come back.
    EXPECT_EQ(ground.FinishTraining(2), 2);

    const Npc* owner = nullptr;
    while (ground.CanPush()) {
        owner = &Send(TrainingDesk);
        // Waits for each customer to be dealt with, so that the next look at the group already
        // includes its dog.
        Await("the desk", [] { return Strategy(TrainingDesk).CanServe(false, false); });
    }
    // A full group closes the training desk as well.
    EXPECT_FALSE(Strategy(TrainingDesk).CanServe(false, true));
    // Read after the members have paid and before the extra customer comes, who must add nothing.
    const int paid = payments;
    // Noted now, because the end of the training empties the group.
    const int members = ground.GetRuntimeCapacity();
    Send(TrainingDesk);

    Await("the training", [&] { return Does(trainer, AnimTraining); });
    EXPECT_TRUE(Does(*owner->Follower, AnimPetTraining1));
    int pupils = 0;
    for (const Npc* pet : Staff(PuppetType::Pet)) {
        // Passes over pets that are not in this training, such as that of the extra customer.
        if (!Does(*pet, AnimPetTraining1)) continue;
        ++pupils;
        EXPECT_FALSE(Sits(*pet)) << "standing for its trick";
    }
    EXPECT_EQ(pupils, ground.GetRuntimeCapacity());
    // One of the two is used up on the running training. The next call finds none running and
    // gives both back.
    EXPECT_EQ(ground.FinishTraining(2), 1);
    EXPECT_EQ(ground.FinishTraining(2), 2);
    AwaitGone(*owner);
    EXPECT_EQ(petsReported[SectorType::TrainingCube], members);
    EXPECT_EQ(payments, paid) << "whoever finds no place leaves unpaid";
    EXPECT_TRUE(ground.CanPush());
}

TEST_F(StrategiesTest, APetIsBoardedAndCollectedAndItsCageCleaned) {
    // By chance, those who wait at the start may bring another pet or take the only one.
    do {
        Open({{BoardingDesk, 1}, {1101, 1}, {Kennel, 1}});
    } while (!Strategy(Kennel).GetBackerSpot(false) || !Strategy(Kennel).GetBackerSpot(true));
    // Taken after the loop, as each Open() restarts the world and its rooms.
    StrategyBase& kennel = Strategy(Kennel);
    const auto awaitDesk = [&] { Await("the desk", [] { return Strategy(BoardingDesk).CanServe(false, false); }); };

    BackerSpot* const first = kennel.GetBackerSpot(false);
    Npc* const boarder = first->Pet();
    EXPECT_LT(glm::distance(boarder->GetEffectPos(), first->petSpike.Position), 0.001f);
    EXPECT_FALSE(Sits(*boarder));
    const Npc& collector = Send(BoardingDesk, NoPetId);
    // The only pet is promised to this collector from the moment it is sent, although it is still
    // in its cage.
    EXPECT_EQ(kennel.GetRuntimeRate(false), 0) << "no second pick-up until the cage is clean";
    // Returns what was not used; a cage that still holds its pet cannot be cleaned.
    EXPECT_EQ(kennel.CleanBacker(3), 3) << "the pet is still inside";
    Await("the hand-over", [&] { return collector.Follower == boarder; });
    EXPECT_EQ(first->GetState(), BackerSpot::State::Dirty);
    Await("the keeper", [&] { return first->GetState() == BackerSpot::State::Free; });
    awaitDesk();

    const Npc& pet = *Send(BoardingDesk).Follower;
    // Bought while the pet is on its way or inside, which must not cost it its place in the cage.
    BuyAllAddons(Kennel);
    awaitDesk();
    EXPECT_EQ(first->Pet(), &pet);
    EXPECT_TRUE(IsAt(pet, "backercentre_1_petspot_1"));
    EXPECT_EQ(payments, 2 + 1) << "and a milestone";

    Send(BoardingDesk, NoPetId);
    Await("the keeper at work", [] { return Does(*Staff(PuppetType::Backer).at(0), AnimClear); });
    // Cleaning one dirty cage uses one of three. The keeper is already at work on it, yet the cage
    // is free at once.
    EXPECT_EQ(kennel.CleanBacker(3), 2);
    EXPECT_EQ(kennel.GetBackerSpot(true), first);
}

TEST_F(StrategiesTest, WithoutACageTheOwnerLeavesUnpaidWithThePet) {
    Open({{BoardingDesk, 1}});
    Npc& customer = Send(BoardingDesk);
    const Npc& pet = *customer.Follower;
    AwaitGone(customer);
    EXPECT_FALSE(pet.Entity().Active);
    // Neither paid nor counted as completed, and the desk is free for the next customer.
    EXPECT_EQ(payments + completions, 0);
    EXPECT_TRUE(Strategy(BoardingDesk).CanServe(false, false));
}

TEST_F(StrategiesTest, ASavedEmployeeWhoIsNotHiredIsLoggedAndLeavesTheRoomUnstaffed) {
    // Puts an unknown employee into the save, which is read at the restart below.
    game.EditSave<RoomModel>([](RoomModel& rooms) { rooms.GetInfo(Salon)->employee = 99; });
    game.Restart();
    EXPECT_EQ(DataOf(Salon).ModelInfo().employee, 0u);
    EXPECT_FALSE(Strategy(Salon).CanServe(false, false));
    // The room has to work normally as soon as somebody real is assigned.
    Assign(Salon, Hire());
    Await("a service", [] { return World().ServedCount() > 0; });
}

// One case of the seasonal test: the season to run, its room and the kind of pet that customers
// bring.
struct Season {
    int id, room, pet;
};

class SeasonRoomTest : public StrategiesTest, public testing::WithParamInterface<Season> {
protected:
    // The season must be in the save before Open() restarts the world from it.
    SeasonRoomTest() { SaveRunningSeason(GetParam().id); }

    Npc& Visit() {
        Npc& customer = Spawn(GetParam().room, GetParam().pet);
        // Much shorter than the patience from Spawn(), so those who are not served do not wait
        // long.
        customer.WaitingTimeout = 1;
        const NpcCallback enter = [](Npc& npc) { Strategy(GetParam().room).PushCustomer(npc); };
        if (GetParam().pet == FishId) {
            // A fish is carried in. It stops following first, and the customer enters from the
            // callback, when it already holds the fish.
            customer.Follower->ActionUnFollow();
            customer.ActionBind(*customer.Follower, enter);
        } else {
            enter(customer);
        }
        return customer;
    }
    int Exp() { return game.Record<SeasonModel>().GetInfo(GetParam().id)->Exp; }
};

TEST_P(SeasonRoomTest, ServesForExperienceUntilTheFullTrackResetsItInMidService) {
    const int room = GetParam().room;
    Open({{room, 1}});
    // The first is served, the second is due next and the third is left waiting when the room
    // resets.
    Npc& first = Visit();
    Npc& second = Visit();
    Npc& third = Visit();
    Await("the hand-back", [&] { return petsReported[DataOf(room).sectorType] == 1; });
    const Ref<SeasonManager> season = Module<SeasonManager>();
    EXPECT_EQ(Exp(), season->GetServeExp());
    // The seasonal rooms pay in experience and not in cash.
    EXPECT_EQ(payments, 0);

    // The loop below stops one service short of the full track. If a service gives 10 and the
    // track takes 100, it stops at 90, and the second customer's service fills it.
    const auto& track = season->GetCurSeasonInfo()->BonusExp;
    while (Exp() + season->GetServeExp() < std::reduce(track.begin(), track.end())) season->OnFinishServe();
    // Fetched now, because recycling the owner clears its Follower.
    const Npc& pet = *second.Follower;
    AwaitGone(first);
    Await("the reset", [&] { return DataOf(room).GetLevel() == 0; });
    // The reset comes in the middle of the second service and removes both owner and pet.
    EXPECT_FALSE(second.Entity().Active || pet.Entity().Active);
    EXPECT_EQ(Emoji(third), EmojiTimeout);
    EXPECT_FALSE(Strategy(room).CanPush());

    game.Wait(30);
    EXPECT_EQ(petsReported[DataOf(room).sectorType], 1) << "the rest of that service never runs";
    // Sets the level directly, and UpgradeDone() then opens the room again without a real upgrade.
    game.Record<RoomModel>().GetInfo(room)->Level = 1;
    Strategy(room).UpgradeDone();
    const Npc& next = *Visit().Follower;
    Await("a new service", [&] { return IsAt(next, RoomSpikePrefix(DataOf(room).sectorType, room) + "_pettable_1"); });
}

TEST_F(StrategiesTest, TheLeoLeadsThePetFromItsPlaceAtThePetsOwnPace) {
    SaveRunningSeason(1);
    Open({{LeoRoom, 1}});
    const Npc& pet = *Send(LeoRoom, LeoId).Follower;
    const float pace = pet.Speed();
    // If both walked at the same speed, the check at the end could not show whose pace was used.
    ASSERT_NE(Staff(PuppetType::Leo).at(0)->Speed(), pace);
    bool sat = false;
    Await("the pet on its place", [&] { return IsAt(pet, PointOf(LeoRoom, SpikePetChair)); });
    Await("the pet on the table", [&] {
        // Looks at every poll on the way to the table, so that a brief sit is not missed.
        sat |= Sits(pet);
        return IsAt(pet, PointOf(LeoRoom, SpikePetTable));
    });
    EXPECT_FALSE(sat);
    EXPECT_EQ(pet.Speed(), pace);
}

// Runs the scenario once for each season and names the two cases after their animals.
INSTANTIATE_TEST_SUITE_P(, SeasonRoomTest, testing::Values(Season{1, LeoRoom, LeoId}, Season{2, FishRoom, FishId}),
                         [](const auto& info) { return info.param.room == LeoRoom ? "Leo" : "Fish"; });

}  // namespace
}  // namespace game
