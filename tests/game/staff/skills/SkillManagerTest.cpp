/*
 * Plays the skill screen as a player would, with taps on skill buttons and rooms, then reads the
 * outcome from the skill manager, the room data and the wallet. Shards raise a skill's level,
 * energy gathers by the clock and makes points of 300, and a cast spends points, puts an effect on
 * a room and starts a cooldown. A skill stays selected after its cast, so a tap on another room
 * tries it again. Levels, energy and running effects are kept in saved records, which is why
 * several tests restart the game midway.
 */
#include "game/staff/skills/SkillManager.h"

#include "framework/camera/CameraManager.h"
#include "game/shell/module/GameEvents.h"
#include "game/staff/skills/SkillCastFailedView.h"
#include "game/staff/technology/TechnologyDataTable.h"
#include "game/world/SimWorldConst.h"
#include "game/world/markers/HubViews.h"
#include "platform/scene/Scene.h"
#include "tests/support/WorldTest.h"
#include "tools/playtest/BuiltWorld.h"

namespace game {
namespace {

// Loops run from 1 to Training, so it has to stay the highest of the ids tried.
constexpr int Revenue = 1, Haste = 2, Crowd = 3, Training = 6;
constexpr int Salon = 301, OtherSalon = 302;

class SkillManagerTest : public WorldTest {
protected:
    static SkillManager& Skills() { return *Module<SkillManager>(); }
    static std::int64_t Gems() { return Wallet().GetItem(ItemType::Gem); }
    static float CameraSize() { return Entry().Camera().GetCamera(SimWorldConst::WorldCamera)->orthographicSize; }
    static bool Runs(int roomId, SkillType type) { return DataOf(roomId).GetSkillModelInfo(type); }

    // In a built world, owning every skill, with that much energy.
    void EnterSkillMode(int energy) {
        playtest::BuiltWorld{.level = 1}.Enter(game);
        // Ten shards are exactly what level 1 takes.
        for (int id = 1; id <= Training; ++id) Skills().AddSkillDebris(id, 10);
        game.Record<SkillModel>().SetEnergy(energy);
        game.Tap("skill_btn");
    }
    // The skill must not be selected yet: a second tap on its button unselects it, and the tap on
    // the room then casts nothing.
    void Cast(int skillId, int roomId) {
        game.Tap(fmt::format("skill_{}", skillId));
        game.Tap(std::to_string(roomId));
    }
};

TEST_F(SkillManagerTest, ASkillIsUnlockedCastAndRunsOut) {
    EXPECT_FALSE(game.HasView("SkillNavigationBar"));
    // One energy a second gives 170 here and 130 further down, 300 together, which is one point.
    game.Away(170);
    // Nine shards of ten set the unlock flag but leave the skill at level 0, so tapping it
    // prepares nothing.
    Skills().AddSkillDebris(Haste, 9);
    EXPECT_TRUE(Entry().Blackboard().GetBoolValue(BlackboardType::UnlockSkill));
    const float cameraSize = CameraSize();
    game.Tap("skill_btn");
    game.Tap("skill_2");
    EXPECT_FALSE(Data().IsSkillPrepare());

    Skills().AddSkillDebris(Haste, 1);
    game.Away(130);
    const float serveTime = DataOf(Salon).GetServeTime();
    Cast(Haste, Salon);
    EXPECT_FLOAT_EQ(DataOf(Salon).GetServeTime(), serveTime / 2);
    EXPECT_EQ(Skills().Data().SkillPoint(), 0);
    game.Tap("close_btn");
    // Leaves the camera time to return to the size it had before skill mode.
    game.Wait(1);
    EXPECT_FALSE(Data().PrepareSkill());
    EXPECT_EQ(CameraSize(), cameraSize);

    // The effect outlasts 100 seconds of absence, and its marker has to be rebuilt from the save.
    game.Restart(100);
    EXPECT_TRUE(RoomOf(Salon).Node().GetComponentInChildren<SkillHubView>());
    game.Expect("the skill to run out", [] { return !Runs(Salon, SkillType::SubServeTime); }, 20);
    EXPECT_EQ(DataOf(Salon).GetServeTime(), serveTime);
    EXPECT_FALSE(RoomOf(Salon).Node().GetComponentInChildren<SkillHubView>());
}

TEST_F(SkillManagerTest, ShardsBecomeLevelsAndTheRestIsKept) {
    struct Step {
        int shards, level, pieces, total;
    };
    // After 4 + 28 = 32 shards, level 1 has taken 10 and level 2 has taken 20, which leaves 2. A
    // locked skill reports 0 pieces although it holds 4, and one at level 5 reports a full bar, 40
    // of 40.
    for (const Step& step : {Step{4, 0, 0, 10}, {28, 2, 2, 20}, {17, 2, 19, 20}, {500, 5, 40, 40}}) {
        Skills().AddSkillDebris(Revenue, step.shards);
        const SkillBonusInfo info = Skills().GetSkillInfo(Revenue);
        EXPECT_EQ(std::tie(info.level, info.curPieces, info.totalPieces),
                  std::tie(step.level, step.pieces, step.total));
    }
    EXPECT_EQ(Skills().GetSkillInfo(Revenue).desc, "The next 20 customers of a room pay 200% more.");
    // An id without a skill must leave no entry in the record.
    Skills().AddSkillDebris(99, 50);
    EXPECT_EQ(game.Record<SkillModel>().DebrisModelInfos.size(), 1);
}

TEST_F(SkillManagerTest, EnergyGathersByTheClockUpToWhatResearchAllows) {
    Skills().AddSkillDebris(Revenue, 1);
    game.Record<SkillModel>().SetEnergy(100);
    game.Wait(5);
    EXPECT_NEAR(Skills().Data().EnergyValue(), 105, 1);
    SaveRecord(LoadRecord<SkillModel>());
    // A clock set back by 3000 seconds takes no energy away.
    game.Restart(-3000);
    EXPECT_NEAR(Skills().Data().EnergyValue(), 105, 5);
    // Reaching 900 also shows that the restart before began counting anew from the set-back clock;
    // measured from the older time, the two jumps would cancel out.
    game.Restart(3000);
    EXPECT_EQ(Skills().Data().EnergyValue(), 900);

    // The time spent full is not saved up for a larger pool.
    game.Away(100);
    game.Frames(1);
    // The fourth point widens the pool from 900 to 1200. Counting goes on from 900, so 5 seconds
    // give 905.
    game.Record<TechnologyModel>().UpgradeTechnology(TechnologyId::SkillPoints, 1);
    game.Wait(5);
    EXPECT_EQ(Skills().Data().MaxPoint(), 4);
    EXPECT_NEAR(Skills().Data().EnergyValue(), 905, 1);
}

TEST_F(SkillManagerTest, GemsEndACooldownOrFillThePoolButDoNotCast) {
    EnterSkillMode(600);
    Cast(Haste, Salon);
    // Haste is still selected but cooling down, so this tap opens the failure dialog instead of
    // casting.
    game.Tap("302");
    std::int64_t gems = Gems();
    game.Tap("gem_btn");
    game.ExpectNoView("SkillCastFailed");
    EXPECT_EQ(gems - Gems(), 3);
    EXPECT_FALSE(Runs(OtherSalon, SkillType::SubServeTime));
    game.Tap("302");
    EXPECT_TRUE(Runs(OtherSalon, SkillType::SubServeTime));

    // Two casts of Haste have used up the 600 energy, so this one fails for want of points and the
    // gems fill the pool.
    Cast(Revenue, Salon);
    gems = Gems();
    game.Tap("gem_btn");
    EXPECT_EQ(gems - Gems(), 15);
    game.Kill();
    game.Start();
    EXPECT_EQ(Skills().Data().SkillPoint(), 3);
}

TEST_F(SkillManagerTest, TheFailureDialogOpensOnceAndTheModeSurvivesItsEnd) {
    EnterSkillMode(900);
    Cast(Crowd, Salon);
    // Calls the prepared skill's callback directly, so that two failures arrive before a frame has
    // passed between them.
    const auto tapRoom = [] { Data().PrepareSkill()->useCallback(Salon); };
    tapRoom();
    tapRoom();
    game.ExpectView("SkillCastFailed");
    Skills().FireModuleEvent(CloseDialogEventArgs::Create());
    game.ExpectNoView("SkillCastFailed");

    game.Tap("301");
    game.ExpectView("SkillCastFailed");
    game.Away(120);
    game.ExpectNoView("SkillCastFailed");  // with the cooldown

    // Crowd is still selected, so this tap unselects it.
    game.Tap("skill_3");
    game.Tap("301");
    EXPECT_EQ(Skills().Data().GetSkillObject(Crowd)->CooldownLeft(), 0) << "cast although it was unselected";
}

TEST_F(SkillManagerTest, AnItemsMaskFollowsThePointsWithinAThirdOfASecond) {
    // One point does not pay for skill 1, while the two points set below do.
    EnterSkillMode(300);
    const auto isMasked = [] { return Scene::Find("skill_1/invalid_mask") != nullptr; };
    EXPECT_TRUE(isMasked());
    // Each time just after a second has begun, so that gathering energy redraws nothing before the check.
    for (const auto& [energy, masked] : {std::pair(600, false), {0, true}}) {
        game.RunUntil([] { return TimeUtil::GetMillisecondTimeStamp() % 1000 < 20; });
        game.Record<SkillModel>().SetEnergy(energy);
        // At most 20 ms into the second plus 350 ms ends well before the next second begins.
        game.Wait(0.35);
        EXPECT_EQ(isMasked(), masked) << "with energy " << energy;
    }
}

TEST_F(SkillManagerTest, EverySkillCanBeCastOnEveryKindOfRoomThatItNames) {
    // Saved before the world is entered, so that the pool holds four points instead of three.
    SaveResearch(TechnologyId::SkillPoints, 1);
    EnterSkillMode(0);
    for (int id = 1; id <= Training; ++id) {
        game.Tap(fmt::format("skill_{}", id));
        for (const SectorType sector : Skills().Data().GetSkillInfo(id)->ValidSectors) {
            SkillModel& record = game.Record<SkillModel>();
            // Full energy and no cooldown before each tap, so that the cooldown found afterwards
            // can come from this cast alone.
            record.SetEnergy(Skills().Data().MaxEnergyValue());
            record.GetSkillModelInfo(id)->CanUseTime = 0;
            game.Tap(std::to_string(World().GetSectorRooms(sector).front()->Data().id));
            EXPECT_GT(Skills().Data().GetSkillObject(id)->CooldownLeft(), 0) << id << " on " << EnumName(sector);
        }
    }
    game.Wait(5);
}

}  // namespace
}  // namespace game
