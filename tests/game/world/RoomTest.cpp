/*
 * Looks at what a room shows in the scene by counting the children of its named roots after an
 * action. Models are loaded with a delay and markers shrink before they go, so the tests wait a
 * moment before they count and also make requests overlap on purpose. The taps run through the
 * real pointer handling, which decides between casting a skill and collecting a thumbs-up.
 */
#include "game/world/markers/HubViews.h"
#include "tests/support/WorldTest.h"

namespace {

using namespace game;

class RoomTest : public WorldTest {
protected:
    // The root has to exist under the room, because the result of the search is used unchecked.
    static int Shown(int roomId, const std::string& root) { return RoomOf(roomId).Node().Find(root)->ChildCount(); }
    static int Chairs(int roomId) { return Shown(roomId, fmt::format("{}_ChairRoot", roomId)); }
    template <class View>
    static std::size_t Count(int roomId) {
        return RoomOf(roomId).Node().GetComponentsInChildren<View>().size();
    }
};

TEST_F(RoomTest, MarkersFollowWhatCanBeDone) {
    EXPECT_EQ(Shown(301, "Employee_root"), 1);
    EXPECT_EQ(Shown(70101, "Build_root"), 1);
    EXPECT_EQ(Shown(101, "Star_root"), 1);
    EXPECT_EQ(Shown(301, "Upgrade_root"), 0);
    const int chairs = Chairs(301);

    Assign(301, Hire());
    BuyAllAddons(301);
    // Markers and chairs follow the data with a short delay.
    game.Wait(0.2);
    EXPECT_EQ(Shown(301, "Employee_root"), 0);
    EXPECT_EQ(Shown(301, "Upgrade_root"), 1);
    // One of the addons just bought adds a chair.
    EXPECT_EQ(Chairs(301), chairs + 1);

    ASSERT_TRUE(StartUpgrade(301));
    game.Wait(0.2);
    EXPECT_EQ(Shown(301, "Upgrade_root"), 0);
    EXPECT_EQ(Count<BuildingHubView>(301), 1);
    ASSERT_TRUE(game.RunUntil([] { return DataOf(301).GetLevel() == 2; }, 60));
    game.Wait(0.2);
    EXPECT_EQ(Shown(301, "Building_root"), 0);
    EXPECT_EQ(Chairs(301), DataOf(301).GetRoomProperty(RoomPropertyType::Capacity));
}

// None of these models has been loaded yet, so every request has to wait.
TEST_F(RoomTest, RequestsThatOverlapWhileLoadingLeaveWhatTheLastAskedFor) {
    ASSERT_TRUE(StartUpgrade(1501));
    // Speeding up while the first marker is still loading must not lead to a second one.
    World().SpeedUpRoomUpgrade(1501);

    // Each of these requests is taken back before its model can arrive. A late load that ignored
    // this would leave its model standing.
    RoomOf(301).SetTarsh(SpikeInfo());
    RoomOf(301).OnCleanTrash(RoomOf(301).TrashCount());
    RoomOf(301).AddCageTrash(true, "garbage_1_1");
    RoomOf(301).AddCageTrash(false, "garbage_1_1");
    RoomOf(301).ShowEffectModel("salon_1_bath", true);
    RoomOf(301).ShowEffectModel("salon_1_bath", false);
    World().PrepareSkill({.skillType = SkillType::AddRevenue, .skillId = 1, .ValidSectors = {SectorType::Salon}});
    World().CancelSkill();

    game.Wait(1);
    EXPECT_EQ(Count<BuildingHubView>(1501), 1);
    for (const char* root : {"Trash_root", "301_TrashRoot", "garbage_1_1", "301_EffectRoot", "301_SkillRoot"}) {
        EXPECT_EQ(Shown(301, root), 0) << root;
    }
}

TEST_F(RoomTest, TrashLeftWhileTheLastMarkerShrinksGetsItsOwn) {
    RoomOf(301).SetTarsh(SpikeInfo());
    game.Wait(0.2);
    RoomOf(301).OnCleanTrash(RoomOf(301).TrashCount());
    game.Wait(0.2);
    // The marker is still shrinking here, so it is found although the trash is gone.
    EXPECT_EQ(Count<TrashHubView>(301), 1);
    RoomOf(301).SetTarsh(SpikeInfo());
    game.Wait(1);
    // If the new trash had taken over the shrinking marker, it would have vanished with it and
    // left none.
    EXPECT_EQ(Count<TrashHubView>(301), 1);
}

// Buying addons in these rooms must not reach for chairs that do not exist.
TEST_F(RoomTest, ARoomWithoutChairsCanGrow) {
    RestartWith({{901, 1}, {90101, 1}, {101, 1}});
    BuyAllAddons(90101);
    BuyAllAddons(101);
    game.Wait(0.2);
    EXPECT_EQ(Chairs(901) + Chairs(90101) + Chairs(101), 0);
}

TEST_F(RoomTest, ATimedSkillEndsWithOrWithoutAMarker) {
    RestartWith({{70101, 1}});
    for (const int id : {301, 70101})
        RoomOf(id).AddSkillData({.skillType = SkillType::AddRevenue, .value = 50, .duration = 3});
    game.Wait(1);
    EXPECT_EQ(Count<SkillHubView>(301), 1);
    // 70101 gets no marker, so the timer that ends the skill cannot depend on one.
    EXPECT_EQ(Count<SkillHubView>(70101), 0);
    game.Wait(3);
    EXPECT_EQ(Count<SkillHubView>(301), 0);
    for (const int id : {301, 70101}) EXPECT_TRUE(DataOf(id).GetSkillModelInfos().empty());
}

TEST_F(RoomTest, ATimedSkillsMarkerStartsFromItsUsesAndThenShowsTheTimeLeft) {
    const auto filled = [] {
        return RoomOf(301).Node().FindDescendant("progress_img")->GetComponent<Image>()->fillAmount;
    };
    // The first cast loads the marker, so that the second shows its marker at once.
    RoomOf(301).AddSkillData({.skillType = SkillType::SubServeTime, .value = 50, .duration = 1});
    // Lets the one-second skill run out, so that the next cast starts afresh.
    game.Wait(2);
    RoomOf(301).AddSkillData({.skillType = SkillType::SubServeTime, .value = 50, .duration = 100});
    // Until the first frame the bar shows the uses, of which this timed skill has none.
    EXPECT_EQ(filled(), 0);
    game.Frames(1);
    EXPECT_NEAR(filled(), 1, 0.01);
    game.Wait(25);
    // 75 of the 100 seconds are left.
    EXPECT_NEAR(filled(), 0.75, 0.01);
}

TEST_F(RoomTest, ATapCastsThePreparedSkillOrElseCollectsAThumbsUp) {
    World().ThumbUp(301, 2);
    std::vector<int> casts;
    const auto cast = [&](int roomId) {
        casts.push_back(roomId);
        World().UseSkill(roomId);
    };
    World().PrepareSkill({SkillType::AddRevenue, 1, {SectorType::Salon}, 50, 0, 5, cast});
    // 701 is not a salon, and the second tap on 301 comes when the skill has already been used
    // there. Neither casts, and neither collects a thumbs-up while the skill is prepared.
    for (const char* room : {"701", "301", "301"}) game.Tap(room);
    EXPECT_THAT(casts, testing::ElementsAre(301));
    EXPECT_EQ(Shown(301, "301_FeverRoot"), 2);

    World().CancelSkill();
    game.Tap("301");
    EXPECT_EQ(Shown(301, "301_FeverRoot"), 1);
    // The pointer was released 3 units away on both axes, which counts as a drag and collects
    // nothing.
    RoomOf(301).OnPointerUp({.position = {103, 103}, .pressPosition = {100, 100}});
    EXPECT_EQ(Shown(301, "301_FeverRoot"), 1);
}

TEST_F(RoomTest, ASeasonalRoomIsThereOnlyInItsSeason) {
    EXPECT_EQ(Shown(1601, "1601_TriggerRoot") + Shown(1601, "1601_ModRoot") + Shown(1601, "Build_root"), 0);
    SaveRunningSeason(1);
    game.Restart();
    EXPECT_EQ(Shown(1601, "Build_root"), 1);
    // 1701 does not belong to the running season and stays empty.
    EXPECT_EQ(Shown(1701, "1701_TriggerRoot"), 0);
    // A reset clears the room from the scene even while its season is running.
    World().ResetSeasonRoom(1601).Detach();
    EXPECT_EQ(Shown(1601, "1601_TriggerRoot") + Shown(1601, "1601_ModRoot") + Shown(1601, "Build_root"), 0);
}

}  // namespace
