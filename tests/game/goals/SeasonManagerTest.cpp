/*
 * Plays whole seasons in the running game: a star milestone opens one, served guests move its
 * track, rewards are claimed through the windows or directly at SeasonManager, and a full track or
 * the end of its time closes the room. Most tests begin with StartFirstSeason, gain experience
 * with ClimbTo and, where the end matters, shorten the time with RunOutIn and let AwaitTheEnd
 * watch it pass. That order counts, because ClimbTo needs an open season and RunOutIn edits the
 * saved entry of season 1. Reward indexes start at 0, so level 2 is index 1.
 */
#include "game/goals/seasons/SeasonManager.h"

#include "framework/tables/DataTableManager.h"
#include "game/goals/guide/GameGuide.h"
#include "game/goals/seasons/SeasonBonus.h"
#include "game/service/npc/NpcManager.h"
#include "game/staff/skills/SkillManager.h"
#include "platform/scene/Scene.h"
#include "tests/support/WorldTest.h"
#include "tools/playtest/Target.h"

namespace game {
namespace {

constexpr int LionRoom = 1601;
constexpr int FishRoom = 1701;

class SeasonManagerTest : public WorldTest {
protected:
    static SeasonManager& Seasons() { return *Module<SeasonManager>(); }
    // Needs a current season, as the result is dereferenced at once.
    static const SeasonRuntimeInfo& Track() { return *Seasons().Data().CurSeason(); }
    static const SeasonInfo& Info(int id) { return *Table<SeasonDataTable>(SeasonDataTable::TableName).GetInfo(id); }
    static bool Shows(std::string_view name) { return !playtest::Target::FindAll(name).empty(); }
    // The SeasonRoof node has to exist in either case; its children tell whether the roof is on.
    static bool RoofIsOn() { return Scene::Find("SeasonRoof")->ChildCount() > 0; }
    static int Out(PuppetType type) {
        return static_cast<int>(
            std::ranges::count_if(World().NpcMgr().All(), [=](const auto& npc) { return npc->PuppetType == type; }));
    }

    // Gains experience by finished services, as in play, so what a new level sets off happens too.
    // The level must not be above the track's maximum, or the loop would not end.
    static void ClimbTo(int level) {
        while (Track().CurLevel() < level) Seasons().OnFinishServe();
    }
    // Hands the milestone's star count straight to the manager, so the stars need not be earned
    // first.
    void StartFirstSeason() {
        RestartWith({});
        Seasons().TryStartSeason(Info(1).Stars);
    }
    // The time runs out while the game is being played.
    void RunOutIn(int seconds) {
        // Only the entry of season 1 is changed, so that season must have been started before. The
        // restart makes the running game use the new end.
        game.EditSave<SeasonModel>(
            [=](SeasonModel& model) { model.GetInfo(1)->EndTime = TimeUtil::GetTimeStamp() + seconds; });
        game.Restart();
    }
    void AwaitTheEnd() {
        game.Expect("the season to end", [] { return !Seasons().IsSeasonOpen(); }, 60);
    }
};

TEST_F(SeasonManagerTest, SeasonsStartInTurnAtMilestonesAndEachOnlyOnce) {
    // One star below the milestone must open nothing.
    Seasons().TryStartSeason(Info(1).Stars - 1);
    // These levels already give enough stars for the second season, yet nothing opens on loading.
    // The next stars gained then open season 1, not season 2: the order of seasons goes before the
    // star count.
    RestartWith({{101, 5}, {201, 5}, {301, 5}, {302, 5}, {303, 5}, {401, 5}, {402, 5}});
    ASSERT_GE(Wallet().Star(), Info(2).Stars);
    EXPECT_FALSE(Seasons().IsSeasonOpen());
    EXPECT_TRUE(RoofIsOn());

    BuyAllAddons(301);
    game.Wait(1);
    EXPECT_EQ(Seasons().GetOpenSeasonId(), 1);
    EXPECT_FALSE(RoofIsOn());
    // The room is built so that its level of 0 after the season shows that it was taken back.
    ASSERT_TRUE(StartUpgrade(LionRoom));
    game.Wait(60);

    game.Away(Info(1).Duration);
    game.Wait(1);
    EXPECT_TRUE(Seasons().HasShowGuide(Info(1).BadGuide));
    EXPECT_EQ(DataOf(LionRoom).GetLevel(), 0);
    EXPECT_TRUE(RoofIsOn());
    EXPECT_FALSE(Shows("season_btn"));

    BuyAllAddons(101);
    EXPECT_TRUE(Seasons().IsRoomSeason(FishRoom));
    // The second season runs out between two sessions, while the first ended during an absence in
    // one session.
    game.Restart(Info(2).Duration);
    // The stars still reach both milestones, but both seasons have had their turn.
    Seasons().TryStartSeason(Wallet().Star());
    EXPECT_FALSE(Seasons().IsSeasonOpen());
    EXPECT_TRUE(Seasons().HasShowGuide(Info(2).BadGuide));
}

TEST_F(SeasonManagerTest, TheGuestIntroducesTheSeasonBeforeItsRoomOpens) {
    const int introduction = Info(1).StartGuide;
    game.EditSave<GuideData>([introduction](GuideData& guides) {
        // Marks the table's guides as done except the introduction, so that no other guide gets in
        // the way of it.
        guides = {};
        for (const int id : playtest::TableGuides()) {
            if (id != introduction) guides.AddUnitData(id);
        }
    });
    StartFirstSeason();
    game.Tap(std::to_string(LionRoom));
    game.ExpectText("Dr. Amara");
    playtest::FollowGuide(game);
    EXPECT_TRUE(Module<GameGuide>()->CompleteGuide(introduction));

    // The same tap that brought the guide now opens the building window.
    game.Tap(std::to_string(LionRoom));
    game.ExpectView("RoomBuildingView");
}

TEST_F(SeasonManagerTest, AFullTrackClosesTheRoomButItsRewardsWait) {
    StartFirstSeason();
    ASSERT_TRUE(StartUpgrade(LionRoom));
    game.Wait(15);
    ClimbTo(Track().MaxLevel());
    EXPECT_TRUE(Seasons().HasShowGuide(Info(1).HappyGuide));
    // The room is reset as soon as the track is full, although the season's time is not over and
    // rewards are still unclaimed.
    EXPECT_EQ(DataOf(LionRoom).GetLevel(), 0);

    game.Restart();
    EXPECT_TRUE(RoofIsOn());
    const auto gems = Wallet().GetItem(ItemType::Gem);
    game.Tap("season_btn");
    game.Tap("level_10/free/claim_btn");
    game.Reach("ContinueBtn");
    // Gems are not paid by the claim button: the reward window is open and the wallet is
    // unchanged.
    EXPECT_EQ(Wallet().GetItem(ItemType::Gem), gems);
    game.Back();
    game.ExpectNoView("ClaimRewardView");
    EXPECT_FALSE(Shows("level_10/free/claim_btn"));

    game.Restart(Info(1).Duration);
    // Level 10 is index 9. Leaving the window with Back neither lost the reward nor let it be paid
    // twice, once the season's time has passed.
    EXPECT_EQ(Wallet().GetItem(ItemType::Gem), gems + Info(1).BonusNumber[9]);
    EXPECT_TRUE(Seasons().HasShowGuide(Info(1).HappyGuide));
    // A full track keeps its happy ending even when the time runs out later.
    EXPECT_FALSE(Seasons().HasShowGuide(Info(1).BadGuide));
}

TEST_F(SeasonManagerTest, ShardsArePaidAtTheTapOnlyForAGoodClaim) {
    StartFirstSeason();
    // Goes past the window, whose buttons would not offer these claims, to test the manager's own
    // refusals.
    const auto claim = [](int index, bool vip) {
        const SeasonReward shards{SeasonBonusType::Skill, 10, 1};
        ClaimRewardData data(index, vip, shards);
        return Seasons().ClaimBonus(data);
    };
    ClimbTo(2);
    game.Tap("season_btn");
    game.Tap("level_2/free/claim_btn");
    // Read before Continue, because shards are added at the tap on the claim button. It is a copy,
    // kept to compare with after the refused claims.
    const SkillBonusInfo paid = Module<SkillManager>()->GetSkillInfo(1);
    EXPECT_EQ(paid.level, 1);
    game.ExpectText("Lv. 1");
    game.Tap("ContinueBtn");

    EXPECT_FALSE(claim(1, false)) << "twice";
    EXPECT_FALSE(claim(1, true)) << "without the pass";
    EXPECT_FALSE(claim(4, false)) << "ahead of the track";
    // Index 4 is now reached, so only the end of the season can be the reason for the refusal
    // below.
    ClimbTo(5);
    game.Away(Info(1).Duration);
    AwaitTheEnd();
    EXPECT_FALSE(claim(4, false)) << "after the end";
    EXPECT_EQ(Module<SkillManager>()->GetSkillInfo(1).curPieces, paid.curPieces);
}

TEST_F(SeasonManagerTest, ContinuePaysNothingForShardsOrForAKindItDoesNotKnow) {
    StartFirstSeason();
    ClimbTo(4);
    const auto holdings = [] {
        const auto item = [](ItemType type) { return Wallet().GetItem(type); };
        return std::tuple(item(ItemType::Cash), item(ItemType::Gem), item(ItemType::Token), item(ItemType::AdCoupon),
                          Module<SkillManager>()->GetSkillInfo(1).curPieces);
    };
    const auto before = holdings();
    // Takes the kind as a number so that values without a name in the enum, 6 and 99, can be
    // passed as well.
    const auto carryOn = [](int index, int kind) {
        return Seasons().DoClaimBonus(ClaimRewardData(index, false, {static_cast<SeasonBonusType>(kind), 10, 1}));
    };

    EXPECT_FALSE(carryOn(1, static_cast<int>(SeasonBonusType::Skill)));
    EXPECT_TRUE(Track().IsBonusClaimAble(1, false)) << "shards are claimed with their pay, at the tap";
    // A kind that pays nothing is settled all the same, so that the badge does not wait for it for ever.
    for (const auto& [index, kind] : {std::pair(0, 0), std::pair(2, 6), std::pair(3, 99)}) {
        // False says that nothing was paid, not that the reward is still open: it is marked as
        // claimed all the same.
        EXPECT_FALSE(carryOn(index, kind)) << kind;
        EXPECT_TRUE(Track().IsBonusClaimed(index, false)) << kind;
    }
    EXPECT_EQ(holdings(), before);
    EXPECT_FALSE(Seasons().HasShowGuide(1));
    // The badge looks at the newest reward, index 3 at level 4, which is settled; the shards still
    // open at index 1 do not light it.
    EXPECT_FALSE(Shows("season_btn/claim_obj"));
}

TEST_F(SeasonManagerTest, ARewardLeftOpenPastTheEndPaysNothing) {
    StartFirstSeason();
    ClimbTo(4);
    // Leaves just enough time to open the window and the reward before the season ends.
    RunOutIn(15);
    const auto gems = Wallet().GetItem(ItemType::Gem);
    game.Tap("season_btn");
    game.Tap("level_4/free/claim_btn");
    AwaitTheEnd();
    // The season's window goes with the season, but the reward window stays, so Continue can still
    // be tapped and must pay nothing.
    game.ExpectNoView("SeasonView");
    game.Tap("ContinueBtn");
    game.ExpectNoView("ClaimRewardView");
    EXPECT_EQ(Wallet().GetItem(ItemType::Gem), gems);
}

TEST_F(SeasonManagerTest, TheNextSeasonsFirstCustomerKeepsItsOwnTime) {
    StartFirstSeason();
    RunOutIn(10);
    AwaitTheEnd();
    // Started in the same session in which the first season ended, so a spawn timer left over from
    // it would show. With an interval of 20 there would be no fish after 19 seconds and one after
    // 21.
    Seasons().TryStartSeason(Info(2).Stars);
    game.Wait(Info(2).SpawnInterval - 1);
    EXPECT_EQ(Out(PuppetType::Fish), 0);
    game.Wait(2);
    EXPECT_EQ(Out(PuppetType::Fish), 1);
}

TEST_F(SeasonManagerTest, ThePassLightsTheBadgeAndDoublesExperience) {
    StartFirstSeason();
    ClimbTo(1);
    game.Tap("season_btn");
    game.Tap("level_1/free/claim_btn");
    game.Tap("ContinueBtn");
    // The free reward is taken and the vip one does not count without the pass.
    EXPECT_FALSE(Shows("season_btn/claim_obj"));
    EXPECT_FALSE(Shows("level_1/vip/claim_btn"));

    // Badge and buttons must follow at once, with the window not opened again.
    Seasons().SetPass(1);
    EXPECT_TRUE(Shows("season_btn/claim_obj"));
    EXPECT_TRUE(Shows("level_1/vip/claim_btn"));
    EXPECT_FALSE(Shows("SeasonView/purchase_btn"));
    Seasons().OnFinishServe();
    // CurExp counts from the start of the current level, so a single service after reaching level
    // 1 shows exactly its own experience.
    EXPECT_EQ(Track().CurExp(), Info(1).VipServeExp);
}

}  // namespace
}  // namespace game
