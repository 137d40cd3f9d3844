/*
 * Follows a technology from the tap that starts its research, through the slot that holds its end
 * time, to the new level and its effect on the rooms. Levels, slots and banked gems are saved
 * records, so the tests write them before a restart or compare them after one. Research ends by
 * the clock, by gems or by a video that shortens it, and the tests check that each way pays,
 * charges and frees the slot once. The last test needs no game: it builds a small table by hand
 * and asks the runtime data directly.
 */
#include "game/staff/technology/TechnologyTree.h"

#include "game/shell/module/GameEvents.h"
#include "game/shop/gembank/GemBankModel.h"
#include "game/staff/technology/TechnologyTreeView.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/SdkScript.h"
#include "tests/support/VideoButtonReports.h"
#include "tests/support/WorldTest.h"
#include "tools/playtest/BuiltWorld.h"

namespace game {
namespace {

constexpr int Management = 100, PowerTools = 101, Hospitality = 200, Grooming = 300, Salon = 301;

class TechnologyTreeTest : public WorldTest {
protected:
    static TechnologyTree& Tree() { return *Module<TechnologyTree>(); }
    // The id has to be in the table, since the result of the lookup is dereferenced unchecked.
    static const TechnologyInfo& Info(int techId) { return *Tree().Data().Find(techId); }
    // Valid just while the technology is being researched; without a running research there is no
    // value to take.
    static int SecondsLeft(int techId) { return Tree().Data().Research(techId).value().SecondsLeft(); }
    static std::int64_t Gems() { return Wallet().GetItem(ItemType::Gem); }

    // With these levels, stars enough for anything, a full vault and the tree open.
    void OpenWith(const std::map<int, int>& levels) {
        // These levels go into the save and take effect with the restart that follows, whereas the
        // stars are given to the running game.
        for (const auto& [id, level] : levels) SaveResearch(id, level);
        RestartWith({});
        playtest::SetStars(500);
        game.Tap("technologyTree_btn");
    }
    // Starts the research if a slot is idle. With all slots busy, the same taps open the speed-up
    // dialog instead.
    void Research(int techId) {
        game.Tap(fmt::format("tech_{}", techId));
        game.Tap("upgrade_btn");
    }
    // As a button that has not been redrawn would.
    void Post(TechnologyTreeView::Events event, int techId) {
        // Sends the event past the state of the button, so it arrives even when the button can no
        // longer be tapped. The tree must be open.
        ASSERT_TRUE(Tree().GetUI<TechnologyTreeView>()->Post(event, techId));
        game.Wait(0.2);
    }
};

TEST_F(TechnologyTreeTest, ResearchEndsWhileTheGameIsClosedAndBanksItsGems) {
    SaveResearch(Management, 1);
    SaveResearch(Hospitality, 1);
    playtest::BuiltWorld{.level = 1}.Enter(game);
    const float revenue = DataOf(Salon).GetRoomProperty(RoomPropertyType::Revenue);
    game.Tap("technologyTree_btn");
    Research(Grooming);
    // Read before the game is killed, so that the absence lasts exactly as long as the research.
    const int seconds = SecondsLeft(Grooming);
    game.Kill();
    game.Away(seconds);
    game.Start();

    EXPECT_EQ(Tree().GetTechnologyLevel(Grooming), 1);
    EXPECT_EQ(Tree().IdleIncubatorCount(), 1);
    const float raised = DataOf(Salon).GetRoomProperty(RoomPropertyType::Revenue);
    EXPECT_GT(raised, revenue);
    // GainGems is indexed by the level reached, here 1, while Cost and TimeSpent are indexed by
    // the level that is left.
    EXPECT_EQ(game.Record<GemBankModel>().current, Info(Grooming).GainGems[1]);

    // Loading again must neither add the effect a second time nor bank the gems twice.
    game.Restart();
    EXPECT_EQ(DataOf(Salon).GetRoomProperty(RoomPropertyType::Revenue), raised);
    EXPECT_EQ(game.Record<GemBankModel>().current, Info(Grooming).GainGems[1]);
}

TEST_F(TechnologyTreeTest, GemsAreDroppedBeforeThePlayerHasTheBank) {
    OpenWith({});
    Research(Management);
    // Sixty seconds are enough for the first level of Management, whose gems then have no bank to
    // go to.
    game.Restart(60);
    EXPECT_EQ(Tree().GetTechnologyLevel(Management), 1);
    EXPECT_EQ(game.Record<GemBankModel>().current, 0);
}

TEST_F(TechnologyTreeTest, ALevelIsPaidForOnceAndReplacesTheEffectOfTheLast) {
    OpenWith({{Management, 1}, {TechnologyId::ResearchDiscount, 1}});
    // With a second slot idle, a repeated start could not be turned down just for lack of a slot.
    Tree().AddIncubator();
    const std::int64_t cash = Wallet().Cash();
    Research(Management);
    EXPECT_FALSE(game.CanTap("upgrade_btn"));
    Post(TechnologyTreeView::Events::Upgrade, Management);
    EXPECT_EQ(Tree().IdleIncubatorCount(), 1);
    // The discount takes 4 percent, and the division rounds the price down: a cost of 130 would
    // become 124.
    EXPECT_EQ(cash - Wallet().Cash(), Info(Management).Cost[1] * 96 / 100);

    game.Away(SecondsLeft(Management));
    game.ExpectText("Lv.2");
    // A restart rebuilds the effects from the saved levels. The same cost before and after means
    // that level 2 took the place of level 1 instead of adding to it.
    const float cost = DataOf(Salon).GetRoomProperty(RoomPropertyType::UpgradeCost);
    game.Restart();
    EXPECT_EQ(DataOf(Salon).GetRoomProperty(RoomPropertyType::UpgradeCost), cost);
}

TEST_F(TechnologyTreeTest, AVideoShortensAResearchOnce) {
    OpenWith({{Management, 4}});
    Research(Management);
    const TimeStamp end = game.Record<TechnologyIncubatorModel>().IncubatorInfos[0].EndTime;
    // The skipped video changes nothing, the first reward shortens Management, and the second is
    // left for PowerTools. While it waits in the queue, a second cut of Management would succeed
    // and show in the end time.
    Static<SdkScript>().videos = {VideoAnswer::Skip, VideoAnswer::Reward, VideoAnswer::Reward};
    game.ExpectText("-24m");
    game.Tap("AdBtn");
    game.Tap("AdBtn");
    game.Wait(0.2);
    EXPECT_FALSE(game.CanTap("AdBtn"));
    Post(TechnologyTreeView::Events::ReduceTime, Management);
    EXPECT_EQ(game.Record<TechnologyIncubatorModel>().IncubatorInfos[0].EndTime, end - 24 * 60);

    // Gems that are short change nothing.
    game.Tap("speedUp_btn");
    game.ExpectView("GemLackView");
    EXPECT_EQ(Tree().GetTechnologyLevel(Management), 4);
    game.Wait(0.5);
    game.Back();
    game.ExpectNoView("GemLackView");
    // Tops the gems up to exactly 96, the price of the time left, so that none remain afterwards.
    playtest::Give(ItemType::Gem, 96 - Gems());
    game.Tap("speedUp_btn");
    EXPECT_EQ(Tree().GetTechnologyLevel(Management), 5);
    EXPECT_EQ(Gems(), 0);

    // One that is shorter than the cut ends at once, and leaves the video for its next level.
    Research(PowerTools);
    game.Tap("AdBtn");
    game.ExpectText("Lv.1");
    EXPECT_THAT(game.Record<TechnologyIncubatorModel>().AdList, testing::IsEmpty());
}

TEST_F(TechnologyTreeTest, EveryRedrawOfThePanelThatOffersTheVideoReportsItsButton) {
    OpenWith({{Management, 1}});
    VideoButtonReports reports("reduce_research");
    const auto reportsOf = [&](const std::function<void()>& step) {
        reports.Take();
        step();
        // Waiting past a full second would also catch a panel that reports again with each tick of
        // its countdown.
        game.Wait(1.5);
        return reports.Take();
    };
    const auto select = [&](int techId) { return [=, this] { game.Tap(fmt::format("tech_{}", techId)); }; };
    EXPECT_EQ(reportsOf([&] { Research(Management); }), 1);
    // PowerTools has no research running, so its panel has no video to offer. Going there and back
    // makes the panel of Management be drawn anew.
    EXPECT_EQ(reportsOf(select(PowerTools)), 0);
    EXPECT_EQ(reportsOf(select(Management)), 1);
    EXPECT_EQ(reportsOf(select(PowerTools)), 0);
    EXPECT_EQ(reportsOf(select(Management)), 1);
    // A change of cash alone must not count as showing the button again.
    EXPECT_EQ(reportsOf([&] { Wallet().EarnItem(ItemType::Cash, 100); }), 0);

    // The reopened tree offers no video until a node is selected.
    EXPECT_EQ(reportsOf([&] {
                  game.Tap("close_btn");
                  game.Tap("technologyTree_btn");
              }),
              0);
    EXPECT_EQ(reportsOf(select(Management)), 1);
    Static<SdkScript>().videoReady = false;
    EXPECT_EQ(reportsOf(select(PowerTools)), 0);
    EXPECT_EQ(reportsOf(select(Management)), 0);
}

TEST_F(TechnologyTreeTest, BusySlotsOfferTheResearchThatEndsFirst) {
    OpenWith({{Management, 4}});
    Tree().AddIncubator();
    Research(Management);
    Research(PowerTools);
    Research(Hospitality);
    game.ExpectView("TechnologySpeedUpDialog");
    // PowerTools was started second but ends before Management, so the order of starting does not
    // decide.
    EXPECT_EQ(Tree().Data().Monitor()->target, PowerTools);
    game.Away(SecondsLeft(PowerTools));
    game.ExpectNoView("TechnologySpeedUpDialog");
    // The dialog closes once a slot is free, but Hospitality is not started by itself: that would
    // leave no idle slot.
    EXPECT_EQ(Tree().IdleIncubatorCount(), 1);
}

TEST_F(TechnologyTreeTest, ASlotThatWasHurriedGivesItsNextResearchTheFullTime) {
    OpenWith({});
    Research(Management);
    // Gems end the first research early, and the next tap starts level 2 in the same slot.
    game.Tap("GemBtn");
    game.Tap("upgrade_btn");
    // Waits until just after the first research would have ended by itself. If its end time were
    // still in the slot, Management would now be at level 2.
    game.Wait(Info(Management).TimeSpent[0] + 1);
    EXPECT_EQ(Tree().GetTechnologyLevel(Management), 1);
    game.ExpectText(TimeUtil::CountDownTimeFormat(SecondsLeft(Management), 2));
}

TEST_F(TechnologyTreeTest, ResearchOutlivesScreensThatWereClosedFromOutside) {
    OpenWith({{Management, 1}});
    Research(PowerTools);
    Research(Hospitality);
    game.ExpectView("TechnologySpeedUpDialog");
    Tree().FireModuleEvent(CloseDialogEventArgs::Create());
    game.ExpectNoView("TechnologyTreeView");
    // Cash changes and the research ends while no screen is open, so neither may depend on a view.
    Wallet().ConsumeItem(ItemType::Cash, 1);
    game.Away(SecondsLeft(PowerTools));
    game.Tap("technologyTree_btn");
    game.Tap("tech_101");
    game.ExpectText("Lv.1");
}

TEST_F(TechnologyTreeTest, AvailabilityIsAnnouncedWhenStarsAndThePrerequisiteAreBothThere) {
    // Shared with the listener, which may still be called after the body of the test has returned.
    const auto announced = std::make_shared<std::vector<int>>();
    // Each event replaces the list, so it shows just what the latest one announced.
    Tree().AddModuleEventListener([announced](const TechStatusUpdateEvent& event) { *announced = event.Techs; });
    // OpenWith is not used here because its 500 stars would meet the star requirements from the
    // start.
    playtest::SetStars(Info(PowerTools).Star);
    playtest::Give(ItemType::Cash, 1000);
    game.Tap("technologyTree_btn");
    Research(Management);
    // The stars for PowerTools are there, but Management is still being researched.
    EXPECT_THAT(*announced, testing::IsEmpty());
    game.Tap("GemBtn");
    game.Frames(2);
    EXPECT_THAT(*announced, testing::ElementsAre(PowerTools));
    playtest::SetStars(Info(Hospitality).Star);
    game.Frames(2);
    // PowerTools is not repeated: an announcement names what has become available since the last
    // one.
    EXPECT_THAT(*announced, testing::ElementsAre(Hospitality));
}

TEST_F(TechnologyTreeTest, ASaveThatNoLongerFitsTheTableStillLoads) {
    SaveResearch(Management, 99);
    game.EditSave<TechnologyIncubatorModel>([](TechnologyIncubatorModel& slots) {
        // The first slot holds a technology that the table lacks and ends in 5 seconds, during the
        // wait below. The second ended long ago, with a level far above the highest. Both have to
        // come free without raising a level.
        slots.IncubatorInfos = {{1, 999, 1, TimeUtil::GetTimeStamp() + 5}, {2, Management, 100, 1}};
    });
    game.Restart();
    game.Wait(6);
    EXPECT_EQ(Tree().GetTechnologyLevel(Management), Info(Management).MaxLevel);
    EXPECT_EQ(Tree().IdleIncubatorCount(), 2);
}

TEST_F(TechnologyTreeTest, AFocusCentresItsNodeAsFarAsTheEndsAllow) {
    OpenWith({{Management, 1}, {Hospitality, 1}});
    const Ref<RectTransform> content = Scene::Find("scroll_content")->GetComponent<RectTransform>();
    const float window = Scene::Find("scroll_rect")->GetComponent<RectTransform>()->Height();
    // The scroll runs from 0 at the top to this offset, where the end of the content meets the end
    // of the window.
    const float end = content->Height() - window;
    // The furthest point of the scroll, and where it comes to rest.
    const auto focus = [&](int techId) {
        // The focus moves over several frames, so the position is sampled after each of 60 frames
        // to catch a peak that the final position would hide.
        Tree().FocusTech(techId);
        float furthest = content->AnchoredPosition().y;
        for (int frame = 0; frame < 60; ++frame) {
            game.Frames(1);
            furthest = std::max(furthest, content->AnchoredPosition().y);
        }
        return std::pair(furthest, content->AnchoredPosition().y);
    };
    const Ref<TechNodeView> leaf =
        Tree().GetUI<TechnologyTreeView>()->Node().FindDescendant("tech_208")->GetComponent<TechNodeView>();

    // Half a window above the node puts it in the middle: at depth 900 in a window of 600, the
    // scroll rests at 600.
    EXPECT_FLOAT_EQ(focus(208).second, leaf->Depth() - window / 2);
    // A node at the very end carries the tree a little past it, from where it springs back.
    RectTransform::Of(*leaf->Node().Parent()).SetAnchoredY(-content->Height());
    EXPECT_THAT(focus(208), testing::Pair(testing::FloatEq(end + 100), testing::FloatEq(end)));
    // Management lies less than half a window from the top, so the scroll stops at 0 instead of
    // going negative.
    EXPECT_EQ(focus(Management).second, 0);
}

TEST(TechnologyTreeRuntimeDataTest, FreeLevelsComeOneAPassAndTheDiscountRoundsUp) {
    TechnologyDataTable table;
    // The first two are free at level 0, technology 3 costs cash, and technology 4 is free but
    // waits for technology 3.
    for (const TechnologyInfo& tech : std::vector<TechnologyInfo>{
             {.ID = TechnologyId::ResearchDiscount,
              .MaxLevel = 2,
              .Star = 99,
              .Cost = {0, 0},
              .AddonValue = {0, 15, 15}},
             {.ID = 2, .MaxLevel = 2, .Condition = TechnologyId::ResearchDiscount, .Cost = {0, 7}},
             {.ID = 3, .MaxLevel = 1, .Cost = {1000}},
             {.ID = 4, .MaxLevel = 1, .Condition = 3, .Cost = {0}}})
        table.TechnologyInfos[tech.ID] = tech;
    TechnologyTreeRuntimeData tree(table, std::make_shared<TechnologyModel>(), nullptr);

    // One call grants one level each: the discount stays at 1 although its second level is free
    // too, and its 99 stars do not hold it back. Technology 2 is granted in the same call as its
    // prerequisite.
    tree.GrantFreeLevels();
    EXPECT_EQ(tree.Level(TechnologyId::ResearchDiscount), 1);
    EXPECT_EQ(tree.Level(2), 1);
    EXPECT_EQ(tree.Level(4), 0);
    // 15 percent off 7 is 1.05, which rounds up to 2 and leaves 5. For 1000 it is exactly 150.
    EXPECT_EQ(tree.Price(*tree.Find(2)), 5);
    EXPECT_EQ(tree.Price(*tree.Find(3)), 850);
}

}  // namespace
}  // namespace game
