/*
 * Checks how employees are drawn, hired, trained, paid and fired, and that their records survive
 * restarts and damage. Some tests tap through the screens while others call EmployeeManager or
 * AddonIncubator directly, and both ways work on the same saved records. Instead of waiting for
 * long timers, the tests often write an end time into a record and let the game find it due.
 * Serials are handed out in order, so the serial of the first candidate tells which batch is on
 * offer.
 */
#include <set>

#include "game/shell/module/GameEvents.h"
#include "game/staff/employees/AddonIncubator.h"
#include "game/staff/technology/TechnologyTree.h"
#include "tests/support/VideoButtonReports.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::Ge;
using testing::Le;

constexpr int Salon = 301;
constexpr int Market = 101;

class EmployeesTest : public WorldTest {
protected:
    static EmployeeManager& Staff() { return *Module<EmployeeManager>(); }
    static EmployeeDataEnquirer Tables() { return {}; }
    // Takes quality, locality and type from the table row, so that only the value is free. The id
    // must exist in the table, since the row is dereferenced unchecked.
    static EmployeeAddonModelInfo Addon(int id, int value = 10) {
        const EmployeeAddonInfo& row = *Tables().addons.GetAddonInfo(id);
        return {id, row.Quality, row.Local, row.AddonType, value};
    }

    FreeEmployeeModel& Office() { return game.Record<FreeEmployeeModel>(); }
    // The batches are of three unless research adds to them, so the first serial runs 1, 4, 7 as
    // the office is refreshed.
    std::uint32_t FirstCandidate() { return Office().FreeEmployeeModelInfos.at(0).EmployeeModelInfo.Serial; }
    EmployeeModelInfo& Employee(std::uint32_t serial) { return *game.Record<EmployeeModel>().GetInfo(serial); }
    // Returns null when the employee has no training; the tests use this to see that an entry is
    // gone or was never made.
    AddonIncubatorInfo* Training(std::uint32_t serial) {
        return game.Record<AddonIncubatorModel>().GetAddonIncubator(serial);
    }

    // The pause comes once after the last tap, to let the screen settle before the caller looks at
    // records.
    void Tap(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) game.Tap(name);
        game.Wait(0.5);
    }
    void OpenDetail(std::uint32_t serial) { Tap({"employee_btn", "staff_tab", fmt::format("staff_{}", serial)}); }
    // The tokens pay for the advanced training. Afterwards the training is running and the detail
    // screen is still open.
    void StartTraining(std::uint32_t serial) {
        Wallet().EarnItem(ItemType::Token, 20);
        OpenDetail(serial);
        Tap({"training_btn", "advanced_btn"});
    }
};

TEST_F(EmployeesTest, DrawnEmployeesFollowTheirQualityAndTheBuiltRooms) {
    const EmployeeDataEnquirer data;
    std::set<std::vector<int>> mixes;
    // Starts from the last serial given out, because the candidates in the office have already
    // used some.
    std::uint32_t serial = data.roster->Serial;
    for (int i = 0; i < 600; ++i) {
        const int quality = 1 + i % 3;
        // Channels 5, 6 and 7 are expected to give the qualities 1, 2 and 3.
        const auto employee = Staff().RecruitEmployee(4 + quality);
        const int base = std::array{data.costs.CommonCost, data.costs.RareCost, data.costs.EpicCost}[quality - 1];
        ASSERT_EQ(employee->Serial, ++serial);
        ASSERT_EQ(employee->Quality, quality);
        ASSERT_NEAR(employee->Cost, base, base * data.costs.FloatingRatio);

        std::vector<int> mix;
        for (const EmployeeAddonModelInfo& addon : employee->Addons) {
            const EmployeeAddonInfo& row = *data.addons.GetAddonInfo(addon.AddonID);
            // An addon tied to a room may only be drawn if that room is built, and
            // SectorType::Null marks one that is tied to none.
            ASSERT_THAT(row.Sector, AnyOf(SectorType::Null, SectorType::Salon));
            // The upper bound of the table is exclusive, so a row from 5 to 10 gives 5 to 9.
            ASSERT_THAT(addon.Value, AllOf(Ge(row.MinValue), Le(row.MaxValue - 1)));
            ASSERT_EQ(std::ranges::count(employee->Addons, addon.AddonID, &EmployeeAddonModelInfo::AddonID), 1);
            // The qualities are kept in the order drawn, so the comparison below also fixes that
            // the best addon comes first.
            mix.push_back(row.Quality);
        }
        mixes.insert(mix);
    }
    // Equality works both ways: no other mix may occur, and each of these must turn up within the
    // 200 draws of its quality.
    EXPECT_EQ(mixes,
              (std::set<std::vector<int>>{{1, 1}, {1, 1, 1}, {2, 1}, {2, 1, 1}, {3, 1}, {3, 1, 1}, {3, 2}, {3, 2, 1}}));
    // Recruiting makes an employee but does not hire them, so the roster stays empty.
    EXPECT_TRUE(data.roster->EmployeeModelInfos.empty());
}

TEST_F(EmployeesTest, AHiredCandidateSurvivesAKillAndStaysUntilTheRefresh) {
    Tap({"employee_btn", "makeOffer_btn"});
    // The hire must be in the save already, as the kill gives the game no further chance to act.
    game.Kill();
    game.Restart(60);
    EXPECT_THAT(Staff().GetUnAssignedEmployees(), ElementsAre(Field(&EmployeeRuntimeInfo::Serial, 1)));
    Tap({"employee_btn"});
    EXPECT_FALSE(game.CanTap("makeOffer_btn"));

    game.Wait(1);
    Office().RefreshTime = TimeUtil::GetTimeStamp() + 2;
    // The hired candidate has no offer button, so this tap can only land after the refresh has
    // brought the batch that starts with 4.
    game.Tap("makeOffer_btn");
    game.Wait(0.5);
    EXPECT_EQ(Staff().GetUnAssignedEmployees().back().Serial, 4u);

    game.Restart(Tables().freeRecruiting.AutoRefreshInterval);
    EXPECT_EQ(FirstCandidate(), 7u);
}

TEST_F(EmployeesTest, VideosRefreshTheCandidatesAFewTimesADay) {
    EXPECT_EQ(Office().RefreshLimit, Tables().freeRecruiting.RefreshLimit);
    Office().RefreshLimit = 1;
    // A skipped video neither changes the candidates nor uses up the one refresh that is left, as
    // the next tap shows.
    Tap({"employee_btn", "refresh_btn", "sdk_skip_btn"});
    EXPECT_EQ(FirstCandidate(), 1u);

    Tap({"refresh_btn"});
    game.ExpectText("None left today");
    EXPECT_EQ(FirstCandidate(), 4u);

    // The end of the day restores the number of refreshes but leaves the candidates as they are.
    Office().EndTime = TimeUtil::GetTimeStamp() + 1;
    game.ExpectText("Refresh 5/5");
    EXPECT_EQ(FirstCandidate(), 4u);
}

TEST_F(EmployeesTest, EveryRedrawOfTheHirePageThatOffersTheVideoReportsItsButton) {
    VideoButtonReports reports("refresh_candidate");
    const auto reportsOf = [&](std::initializer_list<std::string_view> names) {
        // Drops what was counted earlier, so that the result belongs to these taps alone.
        reports.Take();
        Tap(names);
        return reports.Take();
    };
    EXPECT_EQ(reportsOf({"employee_btn"}), 1);
    EXPECT_EQ(reportsOf({"makeOffer_btn"}), 1);
    // Two tabs are tapped, but only the return to the hire page draws the button.
    EXPECT_EQ(reportsOf({"staff_tab", "hire_tab"}), 1);
    EXPECT_EQ(reportsOf({"next_btn"}), 0);
    // With no refresh left the page is still redrawn, but it no longer offers the video.
    Office().RefreshLimit = 0;
    EXPECT_EQ(reportsOf({"makeOffer_btn"}), 0);
}

TEST_F(EmployeesTest, OnlyItsOwnTechnologiesRefreshTheOffice) {
    // The rounds build on each other: 103 leaves the first batch, 104 brings the second, 106
    // leaves that one and 105 brings the third.
    for (const auto& [techId, first] : {std::pair(103, 1u), {104, 4u}, {106, 4u}, {105, 7u}}) {
        Staff().FireModuleEvent(TechnologyActiveEvent::Create(techId));
        game.Frames(2);
        EXPECT_EQ(FirstCandidate(), first) << techId;
    }
}

TEST_F(EmployeesTest, ResearchBringsMoreCandidatesSooner) {
    const FreeRecruitingInfo rules = Tables().freeRecruiting;
    // Written before the restart, so that the office works with the research when it draws the
    // next batch.
    SaveResearch(104, 1);
    SaveResearch(105, 1);
    game.Restart(rules.AutoRefreshInterval);
    const auto value = [](int techId) { return Module<TechnologyTree>()->GetTechnologyValue(techId); };
    EXPECT_GT(std::ssize(Office().FreeEmployeeModelInfos), rules.EmployeeNumber);
    // The technology value is in minutes: a value of 10 brings the refresh forward by 600 seconds.
    EXPECT_NEAR(Office().RefreshTime - TimeUtil::GetTimeStamp(), rules.AutoRefreshInterval - 60 * value(105), 20);
}

TEST_F(EmployeesTest, OffersAreNewAndNoBetterThanTheEmployeeMayHave) {
    const std::uint32_t common =
        Hire(20, {Addon(101), Addon(102), Addon(103), Addon(104), Addon(105), Addon(106), Addon(107)});
    const std::uint32_t epic = Hire(60, {Addon(301), Addon(302), Addon(303), Addon(201), Addon(202)});
    Employee(epic).Quality = QualityType::Epic;
    const EmployeeDataEnquirer data;
    AddonIncubator incubator(data);

    for (int round = 0; round < 100; ++round) {
        // The entries are made anew each round without an end time, so they are due at once and
        // the offers are drawn again.
        data.trainings->IncubatorInfos = {{common, TrainMode::HighLevel}, {epic, TrainMode::HighLevel}};
        EXPECT_THAT(incubator.GetOffers(common), Each(Field(&EmployeeAddonModelInfo::Quality, QualityType::Common)));
        for (const std::uint32_t serial : {common, epic}) {
            auto all = incubator.GetOffers(serial);
            ASSERT_EQ(all.size(), 3u);
            // Joins the offers with the addons already held, because the rules apply to both
            // together: no id twice, and no more than three of any quality above common.
            all.insert(all.end(), Employee(serial).Addons.begin(), Employee(serial).Addons.end());
            for (const auto& addon : all) {
                ASSERT_EQ(std::ranges::count(all, addon.AddonID, &EmployeeAddonModelInfo::AddonID), 1);
                if (addon.Quality != QualityType::Common) {
                    ASSERT_LE(std::ranges::count(all, addon.Quality, &EmployeeAddonModelInfo::Quality), 3);
                }
            }
        }
    }

    // The choice gives the employee an eighth addon, and with that no further training is offered.
    ASSERT_TRUE(incubator.ChooseEmployeeAddon(common, 0));
    OpenDetail(common);
    EXPECT_FALSE(game.CanTap("training_btn"));
}

TEST_F(EmployeesTest, TrainingIsPaidOnceAndFinishedForAGemAMinute) {
    // Exact amounts of cash are compared below, so the world is started without further rooms.
    RestartWith({});
    const std::uint32_t serial = Hire();
    const int price = Tables().trainingModes.EmployeeTrainingInfos.Find(TrainMode::Normal)->ConsumptionQuantity;
    // Leaves one less than the price, so the first tap must be refused and a single coin makes the
    // difference.
    Wallet().ConsumeItem(ItemType::Cash, Wallet().Cash() - price + 1);
    OpenDetail(serial);
    Tap({"training_btn", "basic_btn"});
    EXPECT_EQ(Training(serial), nullptr);
    Wallet().EarnItem(ItemType::Cash, 1);
    Tap({"basic_btn"});
    EXPECT_EQ(Wallet().Cash(), 0);

    const EmployeeDataEnquirer data;
    AddonIncubator incubator(data);
    Wallet().EarnItem(ItemType::Cash, price);
    // The money is there again, but a running training can be neither started twice nor answered
    // early, and the refusal must cost nothing.
    EXPECT_FALSE(incubator.TrainingEmployee(serial, TrainMode::Normal));
    EXPECT_FALSE(incubator.ChooseEmployeeAddon(serial, 0));
    EXPECT_EQ(Wallet().Cash(), price);

    const std::int64_t gems = Wallet().GetItem(ItemType::Gem);
    // A minute that has begun counts in full, so 61 seconds cost two gems. The second completion
    // is refused and charges nothing.
    Training(serial)->EndTime = TimeUtil::GetTimeStamp() + 61;
    EXPECT_TRUE(incubator.ImmediateCompletion(serial));
    EXPECT_FALSE(incubator.ImmediateCompletion(serial));
    EXPECT_EQ(Wallet().GetItem(ItemType::Gem), gems - 2);
}

TEST_F(EmployeesTest, ATrainingEndsWhileTheGameIsClosedAndItsOffersWaitForAChoice) {
    const std::uint32_t serial = Hire(120);
    StartTraining(serial);
    game.Kill();
    game.Restart(TimeUtil::OneHourSecond);
    // Noted before the dialog is opened. Closing and reopening it must not draw new offers, or the
    // second one would no longer have this id.
    const int second = Training(serial)->AddonModelInfos.at(1).AddonID;

    OpenDetail(serial);
    Tap({"get_btn", "ChooseAddonView/close_btn", "get_btn", "offer_1", "ok_btn"});
    game.Kill();
    game.Restart();
    EXPECT_THAT(Employee(serial).Addons, ElementsAre(Field(&EmployeeAddonModelInfo::AddonID, second)));
    // The new addon raises the salary from 120 to 240, and it is checked after another kill to
    // show that the choice was saved.
    EXPECT_EQ(Staff().GetEmployeeSalary(serial), 240);
    EXPECT_EQ(Training(serial), nullptr);
}

TEST_F(EmployeesTest, OffersAreThereInTheFrameInWhichTheyAreDue) {
    const std::uint32_t serial = Hire();
    const EmployeeDataEnquirer data;
    AddonIncubator incubator(data);
    // One second before the end there are no offers yet.
    data.trainings->IncubatorInfos = {{serial, TrainMode::Normal, TimeUtil::GetTimeStamp() + 1}};
    EXPECT_TRUE(incubator.GetOffers(serial).empty());
    // Moves the end to the present second. The comparison includes equality, so the offers are due
    // now, without a frame of the game in between.
    --Training(serial)->EndTime;
    EXPECT_EQ(incubator.GetOffers(serial).size(), 2u);
}

TEST_F(EmployeesTest, TrainingAtWorkRaisesTheRoomsSalaryAndAGlobalAddonReachesEveryRoom) {
    RestartWith({{Market, 1}});
    const std::uint32_t serial = Hire(100);
    Assign(Salon, serial);
    const int salary = World().GetRealSalary(Salon);
    const auto marketRevenue = [] { return DataOf(Market).GetRoomProperty(RoomPropertyType::Revenue); };
    const float revenue = marketRevenue();
    // The training is written as already finished with a single known offer, which makes the
    // outcome predictable.
    game.Record<AddonIncubatorModel>().IncubatorInfos = {{serial, TrainMode::Normal, 0, {Addon(304, 50)}}};

    OpenDetail(serial);
    // Someone who is assigned to a room cannot be fired; the button comes back after they are
    // taken out.
    EXPECT_FALSE(game.CanTap("FireBtn"));
    Tap({"get_btn", "ok_btn"});
    game.ExpectText(fmt::format("Salary {}/min", salary + 100));
    // The addon's 50 counts as a percentage, hence the factor 1.5. It reaches the Market although
    // the employee works in the Salon.
    EXPECT_FLOAT_EQ(marketRevenue(), revenue * 1.5f);

    // Off duty the addon no longer raises revenue, but the higher salary of 200 remains.
    Tap({"UnassignBtn"});
    game.ExpectText("Salary 200/min");
    EXPECT_TRUE(game.CanTap("FireBtn"));
    EXPECT_FLOAT_EQ(marketRevenue(), revenue);
    EXPECT_EQ(Staff().GetAllUnassignEmployeeSalary(), 200);
}

TEST_F(EmployeesTest, ScreensThatWereClosedFromOutsideAreForgotten) {
    const std::uint32_t serial = Hire(20, {Addon(101)});
    StartTraining(serial);
    Tap({"EmployeeDetailView/property_btn"});
    // Closes the screens without their own close buttons, so the module itself has to notice that
    // they are gone.
    Staff().FireModuleEvent(CloseDialogEventArgs::Create());
    game.ExpectNoView("EmployeeView");

    // Both timers run out while no screen is open, so their updates must not reach for a closed
    // one.
    Training(serial)->EndTime = Office().RefreshTime = TimeUtil::GetTimeStamp() + 1;
    game.Wait(2);
    OpenDetail(serial);
    Tap({"EmployeeDetailView/property_btn"});
    game.ExpectView("EmployeeAddonDetailView");
    game.Back();
    Tap({"get_btn", "ok_btn"});
    EXPECT_EQ(Employee(serial).Addons.size(), 2u);
}

TEST_F(EmployeesTest, DecliningAGiftFiresThemForTheTokensOfTheirQuality) {
    for (const auto& [channel, tokens] : {std::pair(5, 0), {6, 5}, {7, 20}}) {
        const std::int64_t before = Wallet().GetItem(ItemType::Token);
        const auto employee = Staff().RecruitEmployee(channel);
        Staff().HireEmployee(employee);
        // Hiring the same employee twice must leave one entry, as the count below confirms.
        Staff().HireEmployee(employee);
        // Gives the employee a training, so that firing has an entry to clear away.
        game.Record<AddonIncubatorModel>().IncubatorInfos = {{employee->Serial, TrainMode::Normal}};
        // The call is detached so that the test can go on and answer the dialog itself.
        Staff().ShowObtainEmployeeView(employee).Detach();
        Tap({"DeclineBtn", "no_btn"});
        EXPECT_EQ(Staff().GetUnAssignedEmployees().size(), 1u);

        Tap({"DeclineBtn", "yes_btn"});
        game.ExpectNoView("ObtainEmployeeView");
        // The employee is already gone, so this second firing must not pay the tokens again.
        Staff().FireEmployee(employee->Serial);
        EXPECT_EQ(Wallet().GetItem(ItemType::Token), before + tokens);
        EXPECT_TRUE(Staff().GetUnAssignedEmployees().empty());
        EXPECT_EQ(Training(employee->Serial), nullptr);
    }
}

TEST_F(EmployeesTest, RecordsThatDisagreeWithEachOtherOrTheTablesStayPlayable) {
    game.EditSave<EmployeeModel>([](EmployeeModel& roster) {
        // The counter is set back to 0 although an employee with serial 2 follows, whose other
        // values are not in the tables either.
        roster.Serial = 0;
        roster.AddInfo(
            std::make_shared<EmployeeModelInfo>(2u, 9, 999, Salon, 0, 10, std::vector{EmployeeAddonModelInfo{999}}));
    });
    // One training has an unknown mode and the other belongs to an employee who does not exist.
    game.EditSave<AddonIncubatorModel>([](AddonIncubatorModel& model) { model.IncubatorInfos = {{2, 99}, {77, 1}}; });
    game.Restart();

    // The counter must move past the serials in use; trusting the stored 0 would hand out 1 again.
    EXPECT_EQ(Staff().RecruitEmployee(0)->Serial, 4u);
    OpenDetail(2);
    // The entry with the unknown mode must not count as a running training, or the employee could
    // never be trained.
    EXPECT_TRUE(game.CanTap("training_btn"));
    EXPECT_TRUE(game.CanTap("FireBtn"));
}

}  // namespace
}  // namespace game
