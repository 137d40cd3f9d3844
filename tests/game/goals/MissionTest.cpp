/*
 * Plays the mission chain in the running game: the helpers write a chosen mission into the saved
 * MissionModel, restart so that it is loaded, and the tests then tap through the screens and
 * compare wallet, record and running mission. Missions are mostly picked from the table by type
 * and data, and rewards and targets are often read from the row, so many expectations follow the
 * table. Whatever changes a save has to come before the restart that loads it. The last test needs
 * no game and works on a bare MissionModel.
 */
#include "framework/bridges/ads/AdsManager.h"
#include "framework/tables/DataTableManager.h"
#include "game/goals/missions/GameMission.h"
#include "game/service/reservation/ReservationManager.h"
#include "game/shell/module/GameEvents.h"
#include "platform/scene/Screen.h"
#include "tests/support/WorldTest.h"
#include "tools/playtest/BuiltWorld.h"
#include "tools/playtest/Target.h"

namespace game {
namespace {

class MissionTest : public WorldTest {
protected:
    static const OrderedMap<int, MissionInfo>& Chain() {
        return Table<MissionDataTable>(MissionDataTable::TableName).MissionInfos;
    }
    // Null while no mission runs. Ask again after a claim or a restart instead of keeping the
    // pointer, because the running mission changes there.
    static const IMissionUnit* Running() { return Module<GameMission>()->MissionUnit(); }

    // Restarts with the chain at that mission.
    void GoTo(int id, std::string content = {}) {
        // The list is replaced, not added to, so this is the sole mission in the save, and
        // NewMissionID has to name the same one. The content is the progress stored for it, as
        // JSON.
        game.EditSave<MissionModel>([=](MissionModel& model) {
            model.MissionModelInfos = {{id, content}};
            model.NewMissionID = id;
            model.active = true;
        });
        game.Restart();
    }
    // Type and data together must match a row exactly, since the search result is read without a
    // check. Of several matches the first in chain order is taken.
    MissionInfo GoToFirst(MissionType type, std::string_view data = {}) {
        const auto row = std::ranges::find_if(Chain(), [&](const auto& entry) {
            return entry.second.MissionType == type && entry.second.TaskUseData == data;
        });
        // A copy, so that target and reward stay readable whatever the restart in GoTo does to the
        // table.
        const MissionInfo info = row->second;
        GoTo(info.MissionID);
        return info;
    }

    // Each call brings its own coupon, so calling it in a loop does not depend on what the wallet
    // held. The frame at the end lets the game react before the caller looks.
    void WatchVideo() {
        Entry().Ads().AddAdCoupon(1);
        Entry().Ads().ShowVideoAds([](bool) {}, "fever");
        game.Frames(1);
    }
};

TEST_F(MissionTest, ThreeStarsSwitchMissionsOnOnlyAtTheNextLaunch) {
    BuyAllAddons(301);
    game.Wait(2);
    ASSERT_EQ(Wallet().Star(), 3);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(game.CanTap("mission_btn"));

    // The stars earned in the session above changed nothing there; the mission system looks at
    // them when the game starts.
    game.Restart();
    EXPECT_EQ(Running()->MissionId(), 1);
    EXPECT_TRUE(game.Record<MissionModel>().active);
    game.Reach("mission_btn");
}

TEST_F(MissionTest, AnAddonMissionLeadsToItsRoomPaysOnceAndMakesWayForTheNext) {
    const MissionInfo info = GoToFirst(MissionType::UpgradeBuildingAddon, "301-1");
    game.Tap("mission_btn");
    for (int bought = 0; bought < info.TargetValue; ++bought) {
        // Read before each purchase: with a target of 3 the texts would be 0/3, 1/3 and 2/3, and
        // the third purchase brings the completion text instead.
        game.ExpectText(fmt::format("{}/{}", bought, info.TargetValue));
        game.Tap("OfficeUpgradeView/addon_1_buy");
    }
    game.ExpectText("Mission complete!");
    game.Tap("CloseBtn");

    const auto before = Wallet().GetItem(info.RewardType);
    const Vector2 item = game.Reach("mission_btn");
    game.TapAt(item);
    // The same spot is tapped twice without a wait, as an impatient player would. The second tap
    // must neither pay again nor skip the mission that follows, whose button takes the same place.
    game.TapAt(item);
    game.Wait(2);
    EXPECT_EQ(Wallet().GetItem(info.RewardType), before + info.RewardNumber);
    EXPECT_EQ(Running()->MissionId(), info.MissionID + 1);
    EXPECT_TRUE(game.HasText(Running()->Describle()));
    EXPECT_EQ(game.Reach("mission_btn"), item);
}

TEST_F(MissionTest, AKillRightAfterAClaimCannotPayItAgain) {
    // The building has its level before the mission becomes current, so the mission can be claimed
    // at once, without the completion text.
    SaveLevels({{901, 1}, {90101, 1}});
    const MissionInfo info = GoToFirst(MissionType::ConstructionBuilding, "90101");
    EXPECT_FALSE(game.HasText("Mission complete!"));
    const auto before = Wallet().GetItem(info.RewardType);
    game.Tap("mission_btn");
    // No wait after the tap: reward and step to the next mission must both be in the save already.
    // If only one were, either the wallet or the mission id would be wrong after the start.
    game.Kill();
    game.Start();
    EXPECT_EQ(Wallet().GetItem(info.RewardType), before + info.RewardNumber);
    EXPECT_EQ(Running()->MissionId(), info.MissionID + 1);
}

TEST_F(MissionTest, ServicesCountOnlyInTheirSectorAndSurviveAKill) {
    const MissionInfo info = GoToFirst(MissionType::CompleteService, "3");
    // Rooms 301 and 302 belong to sector 3 and 401 does not, which gives the count of 2 below.
    for (const int room : {301, 401, 302}) RoomOf(room).OnServeAction();
    game.Frames(1);
    game.Kill();
    game.Start();
    EXPECT_EQ(game.Record<MissionModel>().MissionModelInfos.at(0).Content, R"({"completeNumber":2})");

    // Serves the full target on top of the two already saved, so the shown value has to stop at
    // the target.
    for (int count = 0; count < info.TargetValue; ++count) RoomOf(301).OnServeAction();
    EXPECT_EQ(Running()->CurrentValue(), info.TargetValue);
    game.ExpectText("Tap to collect");
}

TEST_F(MissionTest, AServiceMissionShowsItsRoom) {
    for (const auto& [sector, room] : {std::pair{"1", "101"}, {"4", "401"}, {"6", "601"}}) {
        GoToFirst(MissionType::CompleteService, sector);
        game.Tap("mission_btn");
        game.Wait(1);
        const Vector2 site = playtest::Target::FindAll(room).front().Center();
        // The room must end up within a quarter of the screen's width from the middle.
        EXPECT_LT(glm::distance(site, Screen::Size() / 2.0f), Screen::Size().x / 4) << room;
    }
}

TEST_F(MissionTest, BuildingAndResearchAreMeasuredWhenTheyEnd) {
    GoToFirst(MissionType::ConstructionBuilding, "1501");
    game.Tap("mission_btn");
    game.Tap("VaultStatsView/UpgradeBtn");
    // The upgrade has only been started here; completion comes with its end. The research below
    // follows the same rule.
    EXPECT_FALSE(Running()->Complete());
    game.ExpectText("Mission complete!");

    GoToFirst(MissionType::UpgradeTechToLevel, "100");
    game.Tap("mission_btn");
    game.Tap("upgrade_btn");
    EXPECT_FALSE(Running()->Complete());
    EXPECT_TRUE(game.RunUntil([] { return Running()->Complete(); }, 30));
}

TEST_F(MissionTest, AnAppointmentCountsWhenItIsClaimedThoughReservationsOpenedLater) {
    playtest::BuiltWorld{.level = 1}.Enter(game);
    GoToFirst(MissionType::CompleteAppointment);
    // Opened after the mission became the running one, so the mission has to notice appointments
    // that were not available when it began.
    Module<ReservationManager>()->UnLock();
    game.Tap("mission_btn");
    game.Tap("accept_btn");
    for (int wait = 0; wait < 80 && !game.CanTap("claim_btn"); ++wait) game.Wait(5);
    // The appointment is over but unclaimed, which does not count yet.
    EXPECT_FALSE(Running()->Complete());
    game.Tap("claim_btn");
    game.ExpectText("Mission complete!");
}

TEST_F(MissionTest, AVideoCountsForItsMissionAndForTheDaysGems) {
    GoToFirst(MissionType::RewardVideo);
    game.Tap("DailyGem_btn");
    game.ExpectView("MissionView");
    // Five videos finish the mission and also make two of the daily rewards claimable; one tap on
    // the button then collects both, 30 gems together.
    for (int count = 0; count < 5; ++count) WatchVideo();
    EXPECT_TRUE(Running()->Complete());
    EXPECT_EQ(playtest::Target::FindAll("Claimable").size(), 2);

    const auto gems = Wallet().GetItem(ItemType::Gem);
    game.Tap("ClaimBtn");
    EXPECT_EQ(Wallet().GetItem(ItemType::Gem), gems + 30);
    EXPECT_EQ(playtest::Target::FindAll("Claimed").size(), 2);

    // Ends five seconds into the next day, so the day changes while the player is away.
    game.Away(static_cast<double>(TimeUtil::GetTomorrowTimeStamp() - TimeUtil::GetTimeStamp() + 5));
    EXPECT_TRUE(playtest::Target::FindAll("Qualified").empty());
}

TEST_F(MissionTest, TheWindowCanBeClosedFromOutsideInTheMiddleOfAnOrder) {
    game.Tap("DailyGem_btn");
    game.Tap("MissionView/text:$");
    game.Reach("sdk_buy_btn");
    // The close event comes from a module while the order is still open. The order's own button
    // must go on working without the window behind it, and the window must open and close normally
    // afterwards.
    Module<GameMission>()->FireModuleEvent(CloseDialogEventArgs::Create());
    game.ExpectNoView("MissionView");
    game.Tap("sdk_buy_btn");
    game.Wait(2);
    game.Tap("DailyGem_btn");
    game.Tap("MissionView/close_btn");
    game.ExpectNoView("MissionView");
}

TEST_F(MissionTest, NothingFollowsTheLastMission) {
    playtest::BuiltWorld{.level = 5}.Enter(game);
    // Holds as long as the ids run from 1 without gaps.
    const int last = static_cast<int>(Chain().size());
    GoTo(last, R"({"completeNumber":1000})");
    game.Tap("mission_btn");
    game.Wait(2);
    EXPECT_FALSE(game.CanTap("mission_btn"));
    game.Restart();
    EXPECT_FALSE(Running());
    // The saved id moves one past the chain, where no row exists, so nothing runs after the
    // restart either.
    EXPECT_EQ(game.Record<MissionModel>().NewMissionID, last + 1);
}

TEST(MissionModelTest, OfSeveralRunningMissionsTheEarliestIsKept) {
    MissionModel model;
    // Earliest means the smallest id: 5 wins although it stands second in the list and
    // NewMissionID says 7. Its content has to come with it.
    model.MissionModelInfos = {{6, ""}, {5, "kept"}, {7, ""}};
    model.NewMissionID = 7;
    model.ResetMission(20);
    EXPECT_EQ(model.NewMissionID, 5);
    ASSERT_EQ(model.MissionModelInfos.size(), 1);
    EXPECT_EQ(model.MissionModelInfos[0].Content, "kept");
}

}  // namespace
}  // namespace game
