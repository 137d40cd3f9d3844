/*
 * Walks customers through, past and into a sliding door at z = 5, two units wide, and checks after
 * set times whether it reports itself open.
 */
#include "game/service/ambient/Door.h"

#include "tests/support/NpcTest.h"

namespace game {
namespace {

class DoorTest : public NpcTest {
protected:
    Ref<Door> door = Template::FromXml(R"(<SlidingDoor position="0 0 5" width="2"/>)")->Instantiate<Door>();
};

TEST_F(DoorTest, ItOpensUntilOwnerAndPetAreBothThrough) {
    Npc& customer = SpawnCustomer(Dog);
    customer.ActionMove(At(0, 12));
    RunSeconds(1);
    EXPECT_FALSE(door->IsOpen());
    RunSeconds(1.5);
    EXPECT_TRUE(door->IsOpen());
    while (customer.Follower->GetEffectPos().z < 7 && door->IsOpen()) RunFrames();
    EXPECT_TRUE(door->IsOpen());
    RunSeconds(1);
    EXPECT_FALSE(door->IsOpen());
}

TEST_F(DoorTest, ItIgnoresThoseWhoPassByAndForgetsThoseRecycledInIt) {
    Npc& customer = SpawnCustomer(SimWorldConst::NoPetId, At(-3, 4.5f));
    // Ends half a unit short of the door without crossing its line. The next move, to z = 5.5,
    // crosses it.
    customer.ActionMove(At(0, 4.5f));
    RunSeconds(3);
    EXPECT_FALSE(door->IsOpen());
    customer.ActionMove(At(0, 5.5f));
    RunSeconds(3);
    EXPECT_TRUE(door->IsOpen());
    // Nobody walks out here, so the door has to drop the recycled NPC by itself.
    customer.DeSpawn();
    RunFrames(3);
    EXPECT_FALSE(door->IsOpen());
}

}  // namespace
}  // namespace game
