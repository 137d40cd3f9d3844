/*
 * Gives NPCs batches of commands and checks, after a set number of frames, their position,
 * animation flags and the letters that callbacks append to notes. Commands of a batch begin one
 * per frame, and callbacks run from a later heartbeat, never from inside the call that queued
 * them. The later tests follow a pet through its links to others: following an owner, being
 * carried, and being put down or recycled.
 */
#include "tests/support/NpcTest.h"

#include "game/service/npc/Displays.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

bool Flag(const Npc& npc, std::string_view name) { return npc.Entity().GetAnimator().GetBool(name); }

TEST_F(NpcTest, ABatchBeginsOneCommandAFrameAndStartsByItself) {
    Npc& npc = SpawnCustomer();
    npc.ActionSitDown(At(2, 2), Note('a'));
    // One frame both seats the NPC at the spot, without a walk, and sets the flag. The callback is
    // the next command, so it waits for the second frame.
    RunFrames();
    EXPECT_TRUE(npc.Sitdown() && Flag(npc, "sitdown"));
    EXPECT_EQ(DistanceTo(npc, At(2, 2)), 0);
    EXPECT_EQ(notes, "");
    RunFrames();
    EXPECT_EQ(notes, "a");

    // No DoAction() follows, so this batch has to start by itself. The last move also turns the
    // NPC: at 90 degrees its forward vector is +x.
    npc.AddMoveCommand(At(3, 2))
        .AddCallbackCommand(Note('b'))
        .AddMoveCommand(At(3, 3, 90))
        .AddCallbackCommand(Note('c'));
    RunSeconds(2);
    EXPECT_EQ(notes, "abc");
    EXPECT_LT(DistanceTo(npc, At(3, 3)), 0.001f);
    EXPECT_NEAR(npc.Entity().Node().Forward().x, 1, 0.001f);
    EXPECT_EQ(npc.Entity().GetAnimator().GetFloat("move"), 0);
}

TEST_F(NpcTest, AMoveToWhereItStandsEndsInALaterHeartbeat) {
    Npc& npc = SpawnCustomer();
    // The NPC already stands within either distance, so the move has nothing to walk. It must
    // still call back, but not before ActionMove() has returned.
    for (const float distance : {0.0f, 1.0f}) {
        notes.clear();
        npc.ActionMove(At(0, 0), Note('a'), distance);
        EXPECT_EQ(notes, "");
        RunFrames(5);
        EXPECT_EQ(notes, "a");
        EXPECT_FALSE(npc.Entity().Moving);
    }
}

TEST_F(NpcTest, ACloseWalkCallsBackEarlyAndGoesOnUnderTheNextBatch) {
    Npc& npc = SpawnCustomer();
    float left = 0;
    // The last argument makes the callback run with one unit still to go. It starts an endless
    // action while the walk carries on, so walking cannot depend on the batch that began it.
    npc.ActionMove(
        At(6, 0),
        [&](Npc& self) {
            left = DistanceTo(self, At(6, 0));
            self.ActionDo("talk", Npc::Endless, false, Note('x'));
        },
        1);
    RunSeconds(2);
    EXPECT_NEAR(npc.Entity().GetAnimator().GetFloat("move"), 0.4f, 0.011f);
    RunSeconds(5);
    EXPECT_NEAR(left, 1, 0.05f);
    EXPECT_LT(DistanceTo(npc, At(6, 0)), 0.001f);
    EXPECT_EQ(npc.Entity().GetAnimator().GetFloat("move"), 0);
    EXPECT_TRUE(Flag(npc, "talk"));

    // Standing up breaks off the endless action at once and drops its callback, so x is never
    // noted.
    npc.ActionStandUp();
    EXPECT_FALSE(Flag(npc, "talk"));
    RunFrames(5);
    EXPECT_EQ(notes, "");
}

TEST_F(NpcTest, WorkShowsABarInPlaceOfTheNameUntilItEnds) {
    Npc& npc = SpawnCustomer();
    npc.ShowName("Ada");
    npc.ActionDo("wash", 2, true, Note('a'));
    RunSeconds(1);
    ASSERT_TRUE(npc.Hud().Current().As<ProgressDisplay>());
    // One of two seconds has passed, so the bar is half full.
    EXPECT_NEAR(npc.Hud().Current()->Node().FindDescendant("fill")->GetComponent<Image>()->fillAmount, 0.5f, 0.03f);
    RunSeconds(1.1);
    EXPECT_EQ(notes, "a");
    // The name that the bar replaced does not return.
    EXPECT_FALSE(npc.Hud().Current() || Flag(npc, "wash"));

    // With no action and no duration there is no progress to measure, yet the command has to
    // finish and call back.
    npc.ActionDo("", 0, true, Note('b'));
    RunFrames(4);
    EXPECT_EQ(notes, "ab");
}

TEST_F(NpcTest, APetFollowsAtAnyFrameLengthAndLeavesWithItsOwner) {
    // With frames of 0.3 s the follower's delay lands on exactly 0.
    for (const double frame : {1.0 / FrameRate, 0.3}) {
        Npc& customer = SpawnCustomer(Dog);
        Npc& pet = *customer.Follower;
        customer.SetSpeed(3);
        customer.ActionMove(At(9, 0));
        // Runs the frames directly, because their length is what varies here. Nine units at speed
        // 3 take three seconds, which leaves the pet three more to catch up.
        for (double time = 0; time < 6; time += frame) Application::RunFrame(frame);
        EXPECT_LT(DistanceTo(pet, At(9, 0)), 0.8f);

        // These fields are filled so that recycling has something to clear; otherwise they would
        // pass to whoever gets this NPC next. The x must not appear in notes, as leaving is no
        // completion.
        customer.Vip = VipType::Team;
        customer.onComplete = Note('x');
        // Three units at speed 3 take one second, so owner and pet are both gone well within the
        // 2.5 seconds.
        customer.ActionMoveDieDelay(At(6, 0), Note('a'), 1);
        RunSeconds(2.5);
        EXPECT_EQ(npcs->LiveCount(), 0);
        EXPECT_FALSE(customer.IsVip() || customer.onComplete || customer.Follower);
        EXPECT_EQ(pet.GetEffectPos(), SimWorldConst::DefaultPosition);
    }
    EXPECT_EQ(notes, "aa");
}

TEST_F(NpcTest, APetStandsAtItsSeatedOwnersFeetAndStaysWhereItIsPutDown) {
    Npc& owner = SpawnCustomer(Dog);
    Npc& pet = *owner.Follower;
    const SpikeInfo seat = At(4, 2, 90);
    owner.ActionMove(seat, [](Npc& self) { self.ActionSitDown(); });
    RunSeconds(8);
    ASSERT_TRUE(owner.Sitdown());
    // The seat faces +x, so the pet stands 0.3 in front of it, at (4.3, 0, 2).
    EXPECT_LT(glm::distance(pet.GetEffectPos(), seat.Position + Vector3(0.3f, 0, 0)), 0.001f);
    EXPECT_FALSE(pet.Sitdown() || Flag(pet, "sitdown"));

    // Still following, but whoever put it down has stopped it.
    const SpikeInfo bench = At(1, 1);
    // The owner walks off after putting the pet down. With its navigation agent off, the pet stays
    // on the bench although it is still the owner's follower.
    owner.ClearCommand().AddPickUpCommand(pet).AddDiscardCommand(bench).AddMoveCommand(At(8, 0)).DoAction();
    RunSeconds(5);
    EXPECT_LT(DistanceTo(pet, bench), 0.001f);
    EXPECT_FALSE(pet.Entity().Agent().Enabled());
}

TEST_F(NpcTest, APetIsCarriedPassedOnAndPutDown) {
    Npc& owner = SpawnCustomer(Cat);
    Npc& pet = *owner.Follower;
    Npc& groomer = SpawnCustomer(SimWorldConst::NoPetId, At(5, 1));
    owner.AddPickUpCommand(pet).AddMoveCommand(At(5, 0)).DoAction();
    RunSeconds(2);
    // A carried pet is a child of its carrier's node at zero offset, so it moves along without
    // walking.
    EXPECT_EQ(pet.Entity().Node().LocalPosition(), Vector3(0));
    EXPECT_TRUE(Flag(owner, "hold") && Flag(pet, "hold"));

    pet.ActionUnFollow();
    owner.ActionPassThePet(groomer);
    RunFrames(2);
    EXPECT_TRUE(pet.Entity().Node().IsChildOf(groomer.Entity().Node()));
    EXPECT_FALSE(Flag(owner, "hold") || owner.Entity().AttachItem());

    // The table is 0.8 above the floor. Putting the pet down also moves it from its carrier back
    // under the node tagged PuppetRoot.
    const SpikeInfo table{.Position = {7, 0.8f, 1}};
    groomer.ActionUnBind(table);
    RunFrames(2);
    EXPECT_LT(DistanceTo(pet, table), 0.001f);
    EXPECT_EQ(pet.Entity().Node().Parent()->Tag(), "PuppetRoot");
    EXPECT_FALSE(Flag(groomer, "hold") || Flag(pet, "hold"));
}

TEST_F(NpcTest, RecyclingEitherEndPartsAPetFromItsCarrier) {
    for (const bool petGoes : {true, false}) {
        Npc& owner = SpawnCustomer(Cat);
        Npc& pet = *owner.Follower;
        Npc& groomer = SpawnCustomer(SimWorldConst::NoPetId, At(3, 0));
        // This stops the pet from walking after its owner but leaves it as Follower, which is why
        // recycling the owner still takes it along.
        pet.ActionUnFollow();
        groomer.ActionBind(pet);
        RunFrames(3);
        (petGoes ? owner : groomer).DeSpawn();
        RunFrames(3);
        EXPECT_FALSE(groomer.Entity().AttachItem() || pet.Entity().Agent().Enabled() || Flag(groomer, "hold"));
        EXPECT_EQ(pet.Entity().Node().Parent()->Tag(), "PuppetRoot");
        // When the carrier goes instead, the pet is left where the carrier stood.
        EXPECT_EQ(pet.GetEffectPos(), petGoes ? SimWorldConst::DefaultPosition : At(3, 0).Position);
    }
}

TEST_F(NpcTest, ACallbackMayRecycleItsOwnNpcAndSendItOutAgain) {
    Npc& npc = SpawnCustomer();
    npc.ActionMove(
        At(3, 0),
        [&, seat = At(1, 1)](Npc& self) {
            // The callback reads its captured seat after this call, so it must outlive the
            // recycling of the NPC that runs it.
            self.DeSpawn();
            // This hands back the same object, as the last check through npc shows. What is left
            // of the old walk must not disturb the new batch.
            Npc& again = *npcs->GetNpc(PuppetType::Customer, self.ID);
            again.Spawn(seat);
            again.ActionSitDown(Note('a'));
        },
        1);
    RunSeconds(4);
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(DistanceTo(npc, At(1, 1)), 0);
}

}  // namespace
}  // namespace game
