/*
 * Shows names, emojis, tags, loads and speech bubbles above an NPC and checks what its head-up
 * display holds afterwards. A new display takes the place of the current one, while message
 * bubbles are separate objects that can overlap.
 */
#include "game/service/npc/CustomerMessageDialog.h"
#include "game/service/npc/Displays.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/NpcTest.h"

namespace game {
namespace {

using HeadUpDisplayTest = NpcTest;

// Needs a current display with a Text below it, as it checks neither for null.
std::string ShownText(Npc& npc) { return npc.Hud().Current()->Node().GetComponentInChildren<Text>()->GetText(); }

TEST_F(HeadUpDisplayTest, TheLastEmojiStaysItsFullTimeAndNothingComesBack) {
    Npc& npc = SpawnCustomer();
    npc.ShowName("Ada");
    const Ref<Display> name = npc.Hud().Current();
    npc.ShowEmoji("salon");
    RunSeconds(1);
    npc.ShowEmoji("waitout");
    // This is 5.9 seconds after the first emoji. Had that one's timer still been running, it would
    // have cleared the second by now.
    RunSeconds(4.9);
    EXPECT_EQ(npc.Hud().Current()->Content(), "waitout");
    RunSeconds(0.2);
    EXPECT_FALSE(npc.Hud().Current());

    npc.ShowName("Bo");
    // The display for Ada is kept and found again by its content. The reference held in name keeps
    // its address from being given to another object.
    EXPECT_NE(npc.Hud().Current(), name);
    npc.ShowName("Ada");
    EXPECT_EQ(npc.Hud().Current(), name);
}

TEST_F(HeadUpDisplayTest, ADisplayFollowsItsNpcAndHidesOutsideTheBand) {
    Npc& npc = SpawnCustomer(SimWorldConst::NoPetId, At(41, 0));
    npc.ShowEmoji("clinic");
    const SceneObject& display = npc.Hud().Current()->Node();
    // Hiding switches off the first child, not the display's own node.
    EXPECT_FALSE(display.Child(0).ActiveSelf());
    npc.ActionMove(At(39, 0));
    RunSeconds(2);
    EXPECT_TRUE(display.Child(0).ActiveSelf());
    // The NPC stands at (39, 0, 0), so the display keeps an offset of (5, 8.3, 5).
    EXPECT_EQ(display.Position(), Vector3(44, 8.3f, 5));
}

TEST_F(HeadUpDisplayTest, ATagKeepsTheCommasOfItsEventAndABadOneIsSkipped) {
    Npc& npc = SpawnCustomer();
    // Only the first comma separates: 0 is the kind, and the rest is the event with its own
    // commas.
    npc.ShowTag("0,Cats, dogs, fish");
    EXPECT_EQ(ShownText(npc), "<Cats, dogs, fish>");
    // One lacks its event, one has an unknown kind and one has no number. The first also has to
    // clear the valid tag shown before.
    for (const char* tag : {"0", "9,Show", "x,Show"}) {
        npc.ShowTag(tag);
        EXPECT_FALSE(npc.Hud().Current());
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
}

TEST_F(HeadUpDisplayTest, ACleanerShowsItsLoadEvenAfterAnotherDisplayCameBetween) {
    Npc& npc = SpawnCustomer();
    npc.ShowCleanerStatus(1, 4);
    EXPECT_EQ(ShownText(npc), "1");
    npc.ShowEmoji("salon");
    npc.ShowCleanerStatus(3, 3);
    EXPECT_EQ(ShownText(npc), "!");
}

TEST_F(HeadUpDisplayTest, BubblesOverlapAndAreReusedWhenTheyHavePlayed) {
    Npc& npc = SpawnCustomer();
    // Both bubbles of a round are on show together, so two are needed; the second round must take
    // those two again instead of making four.
    for (int round = 0; round < 2; ++round) {
        npc.ShowMessageDialog("Hello");
        npc.ShowMessageDialog("Anyone there?");
        RunSeconds(6.5);
    }
    const auto bubbles = Scene::Root().GetComponentsInChildren<CustomerMessageDialog>();
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(bubbles[0]->Node().Position(), SimWorldConst::DefaultPosition);
}

}  // namespace
}  // namespace game
