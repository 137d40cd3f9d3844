/*
 * Checks the figures behind the rooms: levels, prices, stars, builders, and the properties that
 * addons, buffs, employees and skills change. Data() answers for the whole world and DataOf() for
 * one room, while the tests act through purchases, upgrades, hiring and edits of the saved record.
 * Many compare a value before and after a restart, because bonuses are rebuilt from the save and
 * could get lost or count twice. Tests that edit the save have to restart before they look.
 */
#include "tests/support/WorldTest.h"

namespace {

using namespace game;
using enum RoomPropertyType;

class RoomDataTest : public WorldTest {
protected:
    static float Property(int roomId, RoomPropertyType property) { return DataOf(roomId).GetRoomProperty(property); }
    static std::int64_t Gems() { return Wallet().GetItem(ItemType::Gem); }
    // Grants and buffs are kept apart: grants of fitting types are summed first, and the buff then
    // multiplies the result.
    static void Grant(AddonType type, float value) { World().UpdateAddonType({{{type, 0, value}}}); }
    static void Buff(AddonType type, float value) { World().UpdateBuffAddonType({{{type, 0, value}}}); }
    // A local talent acts in the employee's own room, any other in the whole world.
    static EmployeeAddonModelInfo Talent(AddonType type, int value, bool local) { return {1, 1, local, type, value}; }

    static std::vector<int> Upgrading() {
        std::vector<int> ids;
        // Keeps the order of the source, which the tests rely on: the upgrade that ends first
        // comes first.
        for (const auto& room : Data().GetUpgradingRooms()) ids.push_back(room->id);
        return ids;
    }
};

TEST_F(RoomDataTest, ANewGameHasTheSalonTheReceptionAndTheVault) {
    for (const auto& room : Data().GetRoomDatas()) {
        // The comparison turns into 1 or 0, so these three rooms must be at level 1 and the others
        // at 0.
        EXPECT_EQ(room->GetLevel(), room->id == 301 || room->id == 701 || room->id == 1501) << room->id;
    }
    EXPECT_EQ(Wallet().CashCapacity(), 1000);
    EXPECT_EQ(Data().GetIdleUpgradeTools(), 1);
    EXPECT_THAT(Data().GetAvailableSectors(), testing::ElementsAre(SectorType::Salon));
    EXPECT_TRUE(DataOf(70101).CanBuild());
    EXPECT_FALSE(DataOf(70102).CanBuild());
    EXPECT_TRUE(DataOf(101).StarRequireFit());
    // An unbuilt room answers 0 here instead of dividing by a serve time.
    EXPECT_EQ(Property(101, Efficiency), 0);
}

TEST_F(RoomDataTest, BonusesCombineAsEachPropertyPrescribes) {
    const RoomInfo& row = DataOf(301).Info();
    Grant(AddonType::RevenueAddRatio, 20);
    Grant(AddonType::SalonRevenueAddRatio, 30);
    Grant(AddonType::ClinicRevenueAddRatio, 400);
    Grant(AddonType::RevenueAdd, 7);
    Buff(AddonType::RevenueAddRatio, 100);
    // The ratios add up to 1 + 0.2 + 0.3 = 1.5, the flat 7 comes next, and the buff of 100 percent
    // doubles the sum. The clinic's 400 percent does not reach a salon.
    EXPECT_EQ(Property(301, Revenue), (row.Revenue[0] * 1.5f + 7) * 2);

    Grant(AddonType::ServeTimeSubRatio, 100);
    Buff(AddonType::ServeTimeSubRatio, 1);
    // Serve time is divided, by 1 + 100 / 100 for the grant and by 1 + 1 for the buff, whose value
    // counts here as a plain ratio.
    EXPECT_EQ(Property(301, ServeTime), row.ServeTime[0] / 4);
    EXPECT_EQ(Property(301, Efficiency), 60 / (row.ServeTime[0] / 4));

    Grant(AddonType::UpgradeCostSubRatio, 250);
    // A reduction of 250 percent would make the cost negative, so it stops at 1 percent of the
    // table's price.
    EXPECT_EQ(Property(301, UpgradeCost), row.UpgradeCost[1] * 0.01f);
    Buff(AddonType::SalarySubRatio, 50);
    // A buff on the salary has no effect.
    EXPECT_EQ(Property(301, Salary), row.Salary[0]);

    // Odds above 100 make the random draw certain, so the test cannot fail by chance.
    Grant(AddonType::RevenueBlastOddsAdd, 101);
    EXPECT_EQ(DataOf(301).GetRevenue(), Property(301, Revenue) * 1.5f);
    Grant(AddonType::ToPharmacyOddsAdd, 101);
    EXPECT_EQ(DataOf(301).NextSector(), SectorType::Pharmacy);
    EXPECT_EQ(DataOf(101).NextSector(), SectorType::Null);

    Grant(AddonType::VaultCapacityAddRatio, 50);
    Buff(AddonType::VaultCapacityAddRatio, 100);
    game.Frames(2);
    // The vault's 1000 becomes 1500 through the grant and 3000 through the buff. The wallet takes
    // it over within two frames.
    EXPECT_EQ(Wallet().CashCapacity(), 3000);
}

TEST_F(RoomDataTest, AddonsPayMilestonesAndStarsAndOutliveTheirLevel) {
    RoomData& salon = DataOf(301);
    // Refused because the addons of this level have not been bought yet.
    EXPECT_FALSE(StartUpgrade(301));
    // The expected cash is worked out before buying: the first bonus number is paid in cash, the
    // third in gems, and each step of each addon costs its price.
    std::int64_t cash = Wallet().Cash() + salon.GetBonusNumbers()[0];
    for (const auto& addon : salon.GetAddonDatas()) {
        for (const int price : addon->info.UpgradeCost) cash -= price;
    }
    const auto gems = Gems() + salon.GetBonusNumbers()[2];
    // Holds on to the addon, so that its value can still be read after the level that offered it
    // is over.
    const auto held = salon.GetAddonDatas().front();

    BuyAllAddons(301);
    EXPECT_EQ(Wallet().Cash(), cash);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Wallet().Star(), 3);
    const int steps = salon.GetCurAddonNumber(0);

    ASSERT_TRUE(StartUpgrade(301));
    ASSERT_TRUE(game.RunUntil([&] { return salon.GetLevel() == 2; }, 60));
    const float kept = held->GetValue();
    const AddonType kind = held->info.AddonType;
    game.Restart();
    // From here on the room is looked up again, since salon refers to the data from before the
    // restart.
    EXPECT_EQ(Wallet().Star(), 3);
    EXPECT_EQ(DataOf(301).GetAddonValue(kind), kept);
    // Nothing is bought at level 2 yet, while -1 still finds the steps bought at level 1.
    EXPECT_EQ(DataOf(301).GetCurAddonNumber(2), 0);
    EXPECT_EQ(DataOf(301).GetCurAddonNumber(-1), steps);
}

TEST_F(RoomDataTest, ABuildTakesCashAndABuilderAndEndsAlsoAcrossARestart) {
    RestartWith({{1501, 4}});
    const auto cash = Wallet().Cash() - DataOf(1501).GetUpgradePrice();
    ASSERT_TRUE(StartUpgrade(1501));
    EXPECT_EQ(Wallet().Cash(), cash);
    // The one builder is busy for room 101, but 70101 does not have to wait for it.
    EXPECT_TRUE(Data().IsUpgradingToolFull(101));
    EXPECT_FALSE(Data().IsUpgradingToolFull(70101));

    const auto gems = Gems();
    game.Restart(5);
    EXPECT_THAT(Upgrading(), testing::ElementsAre(1501));
    game.Restart(DataOf(1501).GetLeftUpgradeTime());
    EXPECT_EQ(DataOf(1501).GetLevel(), 5);
    // The table is indexed from level 1, so level 5 is entry 4.
    EXPECT_EQ(Wallet().CashCapacity(), DataOf(1501).Info().Capacity[4]);
    EXPECT_EQ(Data().GetIdleUpgradeTools(), 1);
    // Ending by time costs no gems.
    EXPECT_EQ(Gems(), gems);
}

TEST_F(RoomDataTest, OnlyARunningUpgradeCanBeFinishedOrShortenedAndOnlyOnce) {
    RestartWith({{1501, 11}});
    EXPECT_FALSE(Data().UpgradeRoomDataDone(1501));
    EXPECT_EQ(Data().SpeedUpRoomDataUpgrade(1501), SpeedUpResult::Refused);

    ASSERT_TRUE(StartUpgrade(1501));
    const auto cash = Wallet().Cash();
    // A second start must neither take the price again nor restart the time.
    EXPECT_FALSE(StartUpgrade(1501));
    EXPECT_EQ(Wallet().Cash(), cash);
    const int total = DataOf(1501).GetLeftUpgradeTime();
    EXPECT_EQ(Data().SpeedUpRoomDataUpgrade(1501), SpeedUpResult::Shortened);
    EXPECT_EQ(Data().SpeedUpRoomDataUpgrade(1501), SpeedUpResult::Refused);
    // The cut is a fifth of the time, rounded down, and is given once: 1003 seconds would become
    // 803.
    EXPECT_EQ(DataOf(1501).GetLeftUpgradeTime(), total - total / 5);

    // Each full minute left costs a gem, plus one: 599 seconds cost 10.
    const int price = DataOf(1501).GetLeftUpgradeTime() / 60 + 1;
    Wallet().EarnItem(ItemType::Gem, price);
    const auto gems = Gems() - price;
    World().OnUpgradeFinish(1501);
    // The second call finds no upgrade running, so it must neither raise the level nor take gems.
    World().OnUpgradeFinish(1501);
    EXPECT_EQ(DataOf(1501).GetLevel(), 12);
    EXPECT_EQ(Gems(), gems);
}

TEST_F(RoomDataTest, TheEndOfTheCountdownNeverPaysWhenTheClockWasSetBack) {
    ASSERT_TRUE(StartUpgrade(1501));
    const int total = DataOf(1501).GetLeftUpgradeTime();
    const auto gems = Gems();
    Clock::Simulate(Clock::UnixMilliseconds() - 20'000);
    // The countdown is over after this wait, but by the clock 18 of the 20 seconds set back are
    // still missing. Finishing now would count as finishing early, which costs gems.
    game.Wait(total + 2);
    EXPECT_TRUE(DataOf(1501).IsUpgrading());
    game.Wait(20);
    EXPECT_EQ(DataOf(1501).GetLevel(), 2);
    EXPECT_EQ(Gems(), gems);
}

TEST_F(RoomDataTest, BuildersAreListedByTheirEndAfterLoadingAndAfterAVideo) {
    SaveLevels({{1501, 11}, {70101, 0}, {901, 0}});
    game.EditSave<RoomModel>([](RoomModel& rooms) {
        rooms.GetInfo(1501)->UpgradeEndTime = TimeUtil::GetTimeStamp() + 3000;
        rooms.GetInfo(70101)->UpgradeEndTime = TimeUtil::GetTimeStamp() + 2500;
        rooms.GetInfo(901)->UpgradeEndTime = TimeUtil::GetTimeStamp() + 2000;
    });
    game.Restart();
    EXPECT_THAT(Upgrading(), testing::ElementsAre(901, 70101, 1501));
    Data().SpeedUpRoomDataUpgrade(1501);
    // The video cuts a fifth of the upgrade's full length. A fifth of the 3000 seconds left would
    // take just 600 and leave 1501 behind 901.
    EXPECT_THAT(Upgrading(), testing::ElementsAre(1501, 901, 70101));
}

TEST_F(RoomDataTest, ResettingASeasonalRoomFreesItsBuilderAndLeavesNothingBehind) {
    // The season has to be in the save before the restart that opens its room.
    SaveRunningSeason(1);
    RestartWith({{1601, 2}});
    BuyAllAddons(1601);
    // Addons of a seasonal room bring no stars.
    EXPECT_EQ(Wallet().Star(), 0);
    ASSERT_TRUE(StartUpgrade(1601));
    RoomOf(1601).AddSkillData({.skillType = SkillType::SubServeTime, .value = 50, .duration = 500});
    // Marks the video as used, so that the reset has something to restore.
    game.Record<RoomModel>().GetInfo(1601)->SpeedUp = 0;

    // The task is not awaited, so what is checked next has to happen before the reset first waits.
    World().ResetSeasonRoom(1601).Detach();
    EXPECT_EQ(Data().GetIdleUpgradeTools(), 1);
    EXPECT_EQ(DataOf(1601).ModelInfo().SpeedUp, 1);
    EXPECT_TRUE(DataOf(1601).GetAddonDatas().empty());

    ASSERT_TRUE(StartUpgrade(1601));
    World().OnUpgradeFinish(1601);
    // Built again, the room serves at the table's time, although the skill had most of its 500
    // seconds left.
    EXPECT_EQ(Property(1601, ServeTime), DataOf(1601).Info().ServeTime[0]);
}

TEST_F(RoomDataTest, AnEmployeesAddonsActWhereTheyBelongThroughMovesLevelsAndRestarts) {
    RestartWith({{302, 1}});
    const auto serial = Hire(30, {Talent(AddonType::RevenueAdd, 5, true), Talent(AddonType::NoTrashOddsAdd, 9, false)});
    const auto revenue = static_cast<float>(DataOf(301).Info().Revenue[0]);
    Assign(302, serial);
    // The last argument names the room that the employee leaves.
    Assign(301, serial, 302);
    game.Restart();
    // The local 5 followed the employee to 301 and left 302, while the 9 reaches 302 as well.
    EXPECT_EQ(Property(301, Revenue), revenue + 5);
    EXPECT_EQ(Property(302, Revenue), revenue);
    EXPECT_EQ(Property(302, NoTrashOdds), 9);
    EXPECT_EQ(Property(301, Salary), DataOf(301).Info().Salary[0] + 30);

    BuyAllAddons(301);
    ASSERT_TRUE(StartUpgrade(301));
    World().OnUpgradeFinish(301);
    // A new level rebuilds the room's bonuses, so the talents must still count, and count once.
    EXPECT_EQ(DataOf(301).GetAddonValue(AddonType::RevenueAdd), 5);
    EXPECT_EQ(Data().GetAddonValue(AddonType::NoTrashOddsAdd), 9);
}

TEST_F(RoomDataTest, AnAddonLearntAtWorkLeavesWithItsEmployeeAndTakesNothingElse) {
    Grant(AddonType::RevenueAddRatio, 40);
    const auto serial = Hire(30);
    Assign(301, serial);

    const auto employee = game.Record<EmployeeModel>().GetInfo(serial);
    employee->Cost = 45;
    // The addon goes into the employee's record first, and the room is then handed that stored
    // entry.
    World().EmployeeAddAddon(301, serial, employee->Addons.emplace_back(Talent(AddonType::RevenueAddRatio, 10, false)));
    EXPECT_EQ(Data().GetAddonValue(AddonType::RevenueAddRatio), 50);
    EXPECT_EQ(Property(301, Salary), DataOf(301).Info().Salary[0] + 45);

    World().UnAssginEmployee(301).Detach();
    // Just the learnt 10 is taken off: the 40 granted before has the same type and has to stay.
    EXPECT_EQ(Data().GetAddonValue(AddonType::RevenueAddRatio), 40);
    EXPECT_EQ(DataOf(301).GetAddonValue(AddonType::RevenueAddRatio), 0);
}

TEST_F(RoomDataTest, ADepartmentsSkillReachesItsCubesOnceAlsoAfterARestart) {
    RestartWith({{70101, 1}});
    const float plain = Property(70101, ServeTime);
    RoomOf(701).AddSkillData({.skillType = SkillType::SubServeTime, .value = 100, .amount = 2});
    EXPECT_EQ(Property(70101, ServeTime), plain / 2);
    game.Restart();
    // Halved once. If the cube also kept a copy of its own, loading would halve the time again.
    EXPECT_EQ(Property(70101, ServeTime), plain / 2);
    EXPECT_EQ(Property(701, Efficiency), 60 / (plain / 2));

    // Customers served in the cube use up the department's two uses, and with the second the
    // effect ends.
    RoomOf(70101).OnServeSkill(SkillType::SubServeTime);
    RoomOf(70101).OnServeSkill(SkillType::SubServeTime);
    EXPECT_EQ(Property(70101, ServeTime), plain);
}

TEST_F(RoomDataTest, ARecordThatNoLongerFitsTheTableIsBroughtIntoRange) {
    // Writes the rooms first, so that the save has entries to damage.
    Data().SaveRoomModel();
    game.EditSave<RoomModel>([](RoomModel& rooms) {
        *rooms.GetInfo(1501) = {.ID = 1501, .Level = 99, .UpgradeEndTime = 1};
        rooms.GetInfo(301)->AddonLevels.assign(rooms.GetInfo(301)->AddonLevels.size(), 99);
        *rooms.GetInfo(302) = {.ID = 302, .Level = 1, .AddonLevels = {1}};
        // The table has no room 4242, and loading has to get past it.
        rooms.AddInfo(std::make_shared<RoomModelInfo>(4242, 1));
    });
    game.Restart();
    EXPECT_TRUE(DataOf(1501).IsMaxLevel());
    EXPECT_EQ(DataOf(1501).Status(), RoomStatus::Normal);
    EXPECT_EQ(DataOf(301).GetStar(), 3);
    // The single addon level saved for 302 does not match its addons, so none of it is counted.
    EXPECT_EQ(DataOf(302).GetTotalAddonAmount(), 0);
}

}  // namespace
