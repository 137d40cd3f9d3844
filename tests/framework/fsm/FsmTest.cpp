/*
 * Runs small state machines over a Dog, whose story collects what the states do. One test goes
 * through a whole life, from creation by the manager through a change of state to destruction from
 * within; the other covers refused calls, stored data and events.
 */
#include "framework/fsm/FsmManager.h"
#include "framework/input/VariableKinds.h"
#include "tests/support/PlatformTest.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using FsmTest = PlatformTest;

struct Dog {
    std::string story;
};

struct Asleep : FsmState<Dog> {
    void OnEnter(IFsm<Dog>& fsm) override { fsm.Owner()->story += "sleeps "; }
    // Destroys the machine while it is being updated, which the manager has to survive.
    void OnUpdate(IFsm<Dog>& fsm) override { Entry().FSM().DestroyFsm(fsm); }
    void OnDestroy(IFsm<Dog>& fsm) override { fsm.Owner()->story += "gone"; }
};

struct Awake : FsmState<Dog> {
    void OnUpdate(IFsm<Dog>& fsm) override {
        if (fsm.CurrentStateTime() > 0.5f) ChangeState<Asleep>(fsm);
    }
    void OnLeave(IFsm<Dog>& fsm) override { fsm.Owner()->story += "yawns "; }
};

TEST_F(FsmTest, RunsThroughItsStatesAndMayDestroyItself) {
    Dog dog;
    const auto fsm = Entry().FSM().CreateFsm("main", &dog, {Spawn<Awake>(), Spawn<Asleep>()});
    // The null entry must be gone after the call, or the two lists would differ.
    std::vector<Fsm<Dog>::State> states{nullptr};
    fsm->GetAllStates(states);
    EXPECT_EQ(states, fsm->GetAllStates());
    EXPECT_FALSE(fsm->Destroyed());
    fsm->Start<Awake>();
    EXPECT_THAT([&] { fsm->Start<Awake>(); }, ThrowsMessage<Error>("FSM is running, can not start again."));
    RunSeconds(0.4);
    EXPECT_EQ(dog.story, "");
    // The two runs add up to 0.8 seconds, so the limit of 0.5 is passed in this one. Awake leaves,
    // Asleep enters, and its first update ends the machine.
    RunSeconds(0.4);
    EXPECT_EQ(dog.story, "yawns sleeps gone");
    EXPECT_TRUE(fsm->Destroyed());
    EXPECT_FALSE(Entry().FSM().DestroyFsm<Dog>("main"));
}

TEST_F(FsmTest, RefusesMisuseAndKeepsDataAndEvents) {
    Dog dog;
    // The two states are separate objects of one type, and a machine holds a type only once.
    EXPECT_THAT([&] { Fsm<Dog>::Create("", &dog, {Spawn<Awake>(), Spawn<Awake>()}); },
                ThrowsMessage<Error>(HasSubstr("is already exist.")));
    const auto fsm = Fsm<Dog>::Create("", &dog, {Spawn<Awake>()});
    EXPECT_THAT([&] { fsm->Start<Asleep>(); }, ThrowsMessage<Error>(HasSubstr("can not start state")));

    fsm->SetData("bones", 2);
    // An empty name is logged and not thrown, unlike the wrong type below.
    fsm->SetData("", 2);
    EXPECT_EQ(fsm->GetData<VarInt32>("bones")->Value, 2);
    EXPECT_THROW(fsm->GetData<VarSceneObject>("bones"), std::bad_cast);
    EXPECT_THAT(TakeErrors(), ElementsAre("Data name is invalid."));

    const FsmBase::Handler a = [&](const Payload&) { dog.story += 'a'; }, b = [&](const Payload&) { dog.story += 'b'; };
    for (const auto& handler : {a, b, a}) fsm->Subscribe(1, handler);
    fsm->Fire(1, {});
    // Subscribing a handler again does not make it run twice; it takes the later place, behind b.
    EXPECT_EQ(dog.story, "ba");
}

}  // namespace
}  // namespace framework
