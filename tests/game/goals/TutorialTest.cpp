// The guides of the table, followed by tapping only where they point. A target that is missing logs an error, and one
// that answers no tap lets the time run out.
#include "game/goals/guide/GameGuide.h"
#include "game/goals/missions/GameMission.h"
#include "game/shop/gembank/GemBank.h"
#include "game/staff/skills/SkillManager.h"
#include "tests/support/WorldTest.h"
#include "tools/playtest/Target.h"

namespace game {
namespace {

// Guides 1 to 6 make up the opening. GoesOnSoundlyAfterARestart counts through them one by one, so
// their ids have to follow each other without a gap.
constexpr int LastOpeningGuide = 6;

class TutorialTest : public WorldTest {
protected:
    // Set here because gtest constructs the fixture before it calls SetUp, so the base's SetUp
    // already finds the flag.
    TutorialTest() { tutorial = true; }

    static bool Done(int guideId) { return Module<GameGuide>()->CompleteGuide(guideId); }

    void ExpectAWorkingSalon() {
        for (const int room : {70101, 901, 90101}) EXPECT_EQ(DataOf(room).GetLevel(), 1) << room;
        EXPECT_FALSE(DataOf(301).NeedStaff());
        EXPECT_EQ(game.Record<EmployeeModel>().EmployeeModelInfos.size(), 1);
        EXPECT_EQ(game.Record<MissionModel>().NewMissionID, 2);
        EXPECT_EQ(Wallet().GetItem(ItemType::Gem), 55);
        EXPECT_EQ(Clock::TimeScale(), 1);
    }

    // Starts again with these rooms, and every guide done but one.
    void Await(int guideId, std::map<int, int> levels) {
        // The list of completed guides is emptied before it is filled again; a guide completed in
        // an earlier round of the same test would otherwise stay on it. The edits go to the save,
        // so they have to come before the restart.
        game.EditSave<GuideData>([guideId](GuideData& guides) {
            FromJson(R"({"_completedUnits":[]})", guides);
            for (const int id : playtest::TableGuides()) {
                if (id != guideId) guides.AddUnitData(id);
            }
        });
        SaveLevels(std::move(levels));
        game.Restart();
    }
    void Follow(int guideId) {
        playtest::AwaitGuide(game);
        // Checked before the first tap, so that another guide that came up instead is reported and
        // not simply followed.
        EXPECT_TRUE(Module<GameGuide>()->DoingGuide(guideId));
        playtest::FollowGuidesUntil(game, guideId, 60);
    }
};

TEST_F(TutorialTest, LeadsToAWorkingCleanSalonInUnderFiveMinutes) {
    playtest::FollowGuidesUntil(game, LastOpeningGuide, 300);
    ExpectAWorkingSalon();
    EXPECT_GE(World().ServedCount(), 2);
    EXPECT_TRUE(game.HasView("OfficeUpgradeView"));
}

// Each guide is cut short halfway, by turns with a quit and a kill, and then played to its end.
TEST_F(TutorialTest, GoesOnSoundlyAfterARestart) {
    // Three taps leave a guide begun but unfinished, which the ASSERT confirms. Guides 1, 3 and 5
    // are then left by a quit, and 2, 4 and 6 by a kill.
    for (int guideId = 1; guideId <= LastOpeningGuide; ++guideId) {
        for (int tap = 0; tap < 3; ++tap) {
            playtest::AwaitGuide(game);
            playtest::TapAsGuided(game);
        }
        ASSERT_TRUE(Module<GameGuide>()->DoingGuide(guideId));
        guideId % 2 ? game.Quit() : game.Kill();
        game.Restart(30);
        // When there is nothing to tap yet, one frame is run so that the game can move on;
        // otherwise the loop would find the same state for ever. The clock check ends it for a
        // guide that never completes.
        while (!Done(guideId)) {
            if (!playtest::TapAsGuided(game)) game.Frames(1);
            ASSERT_LT(Clock::RealTime(), 300);
        }
    }
    ExpectAWorkingSalon();
}

TEST_F(TutorialTest, AnAbsenceLeavesThePanelOpenThatTheGuidePointsInto) {
    game.options.prompts = true;
    game.Restart();
    while (!game.HasView("RoomBuildingView")) {
        playtest::AwaitGuide(game);
        playtest::TapAsGuided(game);
        game.Wait(0.3);
    }
    game.Away(3600);
    playtest::FollowGuidesUntil(game, LastOpeningGuide);
    ExpectAWorkingSalon();
}

TEST_F(TutorialTest, WhatThePlayerHasDoneAlreadyIsNotTaught) {
    // Room 70101 is at level 1 from the start, so guide 1 has to complete without a tap and
    // without showing its view.
    Await(1, {{70101, 1}});
    game.Frames(30);
    EXPECT_TRUE(Done(1));
    EXPECT_FALSE(game.HasView("GuideView"));
}

TEST_F(TutorialTest, IntroducesWhatEachRoomBrings) {
    const struct {
        int guideId;
        std::map<int, int> levels;
        const char* leavesOpen;
    } cases[] = {{8, {}, "VaultStatsView"},
                 {9, {{301, 2}}, "TechnologyTreeView"},
                 {10, {{101, 1}}, "MainMenu"},
                 {11, {{401, 1}}, "SingleReservationView"},
                 {14, {{701, 2}}, "GalleryView"},
                 {20, {{101, 2}}, "BoostProfitsView"},
                 {21, {{201, 1}, {301, 5}, {302, 5}}, "RouletteView"}};
    for (const auto& [guideId, levels, leavesOpen] : cases) {
        SCOPED_TRACE(guideId);
        Await(guideId, levels);
        Follow(guideId);
        game.ExpectView(leavesOpen);
    }
    EXPECT_EQ(game.Record<EmployeeModel>().EmployeeModelInfos.size(), 1);
    EXPECT_TRUE(playtest::Target::FindAll("reservation_btn").size());
}

TEST_F(TutorialTest, IntroducesTheGemBankAndSkills) {
    Await(12, {{301, 5}, {302, 3}});
    Follow(12);
    EXPECT_EQ(Module<GemBank>()->GetCurrent(), 5);

    Await(13, {});
    Module<GemBank>()->GainGem(10, Vector3(0));
    Follow(13);
    EXPECT_EQ(Wallet().GetItem(ItemType::Gem), 65);

    Await(15, {});
    Module<SkillManager>()->AddSkillDebris(1, 10);
    Follow(15);
}

TEST_F(TutorialTest, NoGuideBeginsWhileASkillIsAimed) {
    Await(1, {{70101, 1}});
    Wallet().ConsumeItem(ItemType::Cash, 1);
    Module<SkillManager>()->AddSkillDebris(1, 10);
    game.Frames(1);
    Await(8, {});
    game.Tap("skill_btn");
    // Earning the whole capacity fills the wallet whatever it held. No guide may come up in the
    // two seconds that follow, while the skill is aimed; once the selection is closed, Follow
    // expects guide 8.
    Wallet().EarnItem(ItemType::Cash, Wallet().CashCapacity());
    game.Wait(2);
    EXPECT_FALSE(GameGuide::Guide());
    game.Tap("SkillSelectView/close_btn");
    Follow(8);
}

}  // namespace
}  // namespace game
