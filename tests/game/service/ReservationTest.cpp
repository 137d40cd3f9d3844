/*
 * Plays the reservations through their menu and cards: single appointments that are accepted,
 * served and claimed, and team events that are offered for a while and then lapse or pay out.
 * SetUp enters a built world and unlocks the manager, after which the slots hold offers. A single
 * slot goes from Inactivity through Preparation and Processing to Complete, and a claim brings it
 * to Close until a refresh. Waits run the game until a state is reached, while restarts with a
 * time let appointments go on during an absence.
 */
#include "game/service/reservation/ReservationManager.h"

#include "game/service/reservation/SingleReservationManager.h"
#include "game/service/reservation/SingleReservationView.h"
#include "game/service/reservation/TeamReservationManager.h"
#include "game/shell/module/GameEvents.h"
#include "platform/animation/Animator.h"
#include "platform/sdk/SdkScript.h"
#include "tests/support/VideoButtonReports.h"
#include "tests/support/WorldTest.h"
#include "tools/playtest/BuiltWorld.h"

namespace game {
namespace {

using Status = SingleReservationObject::ReservationStatus;

class ReservationTest : public WorldTest {
protected:
    // The order matters: the base sets up the game, the built world is entered in it, and only
    // then is there a manager to unlock.
    void SetUp() override {
        WorldTest::SetUp();
        playtest::BuiltWorld{.level = 1}.Enter(game);
        Module<ReservationManager>()->UnLock();
    }

    static SingleReservationObject& Slot(int index) {
        return *Module<ReservationManager>()->Singles()->Reservations().at(index);
    }
    // Null while no team event is on offer or running, so callers wait for one before they read
    // it.
    static std::shared_ptr<const TeamEvent> Event() { return Module<ReservationManager>()->Teams()->Current(); }
    static std::int64_t Gems() { return Wallet().GetItem(ItemType::Gem); }

    void WaitFor(int slot, Status status) {
        game.Expect("the appointment to move on", [=] { return Slot(slot).Status() == status; }, 300);
    }
    void CloseAllDialogs() { Wallet().FireModuleEvent(CloseDialogEventArgs::Create()); }
};

TEST_F(ReservationTest, AGuestIsServedAndPaysOnce) {
    int claims = 0;
    Module<ReservationManager>()->AddAppointmentCompleteCallback([&claims] { ++claims; });
    game.Tap("reservation_btn");
    game.Tap("accept_btn");
    WaitFor(0, Status::Processing);
    CloseAllDialogs();
    game.ExpectNoView("SingleReservationView");
    WaitFor(0, Status::Complete);

    // A copy, taken before the claim changes the slot. The same goes for the gems expected below.
    const SingleReservationModelInfo slot = Slot(0).Info();
    EXPECT_EQ(slot.CashBonus % 100, 0);
    // There are ten descriptions for each sector and level, counted from 50001, and the division
    // drops the last digit. For sector 2 at level 1 both sides are 4, so the description lies
    // between 50041 and 50050.
    EXPECT_EQ((slot.ExtraBonusDesc - 50001) / 10, (static_cast<int>(slot.Sector) - 1) * 3 + slot.ExtraBonusLevel);
    const auto gems = Gems() + Slot(0).ExtraBonusGem();
    game.Tap("reservation_btn");
    game.Tap("claim_btn");
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(Slot(0).GetReward());
    EXPECT_TRUE(game.Record<ReservationModel>().OpenStory);

    game.Restart(-TimeUtil::OneDaySecond);
    EXPECT_EQ(Slot(0).Status(), Status::Close) << "a clock set back must not bring the guest again";
}

// What a card posts that the game no longer expects: an offer that has gone, a reward claimed already. The menu is
// put out of step first, so that only settling it again puts it right.
TEST_F(ReservationTest, AStrayAcceptOrASecondClaimPaysNothingButSettlesTheMenuAgain) {
    // Accepted for 20 and left for 30, the first appointment is complete after the restart, while
    // the other two slots still hold offers.
    Slot(0).AcceptReservation(20);
    game.Restart(30);
    int claims = 0;
    Module<ReservationManager>()->AddAppointmentCompleteCallback([&claims] { ++claims; });
    const Ref<SceneObject> menu = Wallet().GetMainMenuTransform();
    const auto ringing = [&] {
        return menu->FindDescendant("reservation_btn")->GetComponent<Animator>()->GetBool("ring");
    };
    const auto badged = [&] { return menu->FindDescendant("reservation_badge")->ActiveInHierarchy(); };

    game.Tap("reservation_btn");
    const Ref<SingleReservationView> view = Module<ReservationManager>()->Singles()->GetUI<SingleReservationView>();
    // Stops the bell although two offers wait. The serial -1 matches none of them, so accepting it
    // can do nothing but set the bell right again.
    Wallet().IdleReservationTips(false);
    EXPECT_TRUE(view->Post(SingleReservationView::Events::ReservationAccepted, -1));
    EXPECT_TRUE(ringing()) << "two offers wait";

    game.Tap("task_list/appointment[1]/claim_btn");
    ASSERT_EQ(Slot(0).Status(), Status::Close);
    EXPECT_FALSE(badged());
    // Shows a claim that does not exist and takes back the story flag. The second claim of the
    // same serial must correct both without paying or calling back again.
    Wallet().SetReservationClaimNumber(1);
    game.Record<ReservationModel>().OpenStory = false;
    const std::int64_t cash = Wallet().Cash(), gems = Gems();
    EXPECT_TRUE(view->Post(SingleReservationView::Events::AwardAccepted, Slot(0).Serial()));
    EXPECT_EQ(Wallet().Cash(), cash);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(badged());
    EXPECT_TRUE(game.Record<ReservationModel>().OpenStory);
}

TEST_F(ReservationTest, AppointmentsEndWhileAwayAndAVideoRenewsThem) {
    for (int i = 0; i < 3; ++i) Slot(i).AcceptReservation(20);
    game.Restart(5);
    // After 5 of the 20 seconds the guest is still to come; the 30 of the next restart carry all
    // three past their end.
    EXPECT_EQ(Slot(0).Status(), Status::Preparation);
    game.Restart(30);

    game.Tap("reservation_btn");
    for (int i = 0; i < 3; ++i) {
        // The index stays at 1 while the slot moves on, because a claimed card makes room and the
        // next one becomes the first in the list.
        game.Tap("task_list/appointment[1]/claim_btn");
        WaitFor(i, Status::Close);
    }
    // The skipped video must leave the slots closed and use up nothing; the rewarded one brings
    // new offers and leaves 4 of 5 refreshes.
    Static<SdkScript>().videos = {VideoAnswer::Skip, VideoAnswer::Reward};
    game.Tap("refresh_btn");
    game.Wait(2);
    EXPECT_EQ(Slot(0).Status(), Status::Close);
    game.Tap("refresh_btn");
    WaitFor(0, Status::Inactivity);
    game.ExpectText("4/5");
}

TEST_F(ReservationTest, EachDrawingOfTheOfferedVideoButtonReportsIt) {
    for (int i = 0; i < 3; ++i) Slot(i).AcceptReservation(20);
    game.Restart(30);
    VideoButtonReports reports("refresh_appointment");
    game.Tap("reservation_btn");
    for (int i = 0; i < 3; ++i) {
        game.Tap("task_list/appointment[1]/claim_btn");
        WaitFor(i, Status::Close);
    }
    EXPECT_EQ(reports.Take(), 1) << "the last claim offers the video";

    const auto reopen = [&] {
        game.Tap("CloseBtn");
        game.ExpectNoView("SingleReservationView");
        game.Tap("reservation_btn");
        game.ExpectView("SingleReservationView");
        return reports.Take();
    };
    EXPECT_EQ(reopen(), 2) << "the opening draws the pages and then the button once more";
    // With no video ready the button is not offered, so opening the view again must report
    // nothing.
    Static<SdkScript>().videoReady = false;
    EXPECT_EQ(reopen(), 0);
}

TEST_F(ReservationTest, AStoryGuestComesFirstAndOutlastsARefresh) {
    int completions = 0;
    const auto add = [&] {
        return Module<ReservationManager>()->AddStoryReservation(101, 6, 3, SectorType::Salon, [&] { ++completions; });
    };
    EXPECT_TRUE(add());
    // A second story guest is refused while the first is still waiting.
    EXPECT_FALSE(add());
    // Stays away just past the next refresh, which must put the story guest into the first slot
    // and not drop it.
    game.Away(Module<ReservationManager>()->Singles()->RemainingTime() + 2);
    game.Wait(1);
    EXPECT_TRUE(Slot(0).Special());
    CloseAllDialogs();
    game.Tap("reservation_btn");
    game.Tap("accept_btn");
    WaitFor(0, Status::Complete);
    game.Tap("claim_btn");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Slot(0).Special());
}

TEST_F(ReservationTest, ATeamEventIsServedAndItsRewardOutlivesARestart) {
    game.Expect("an offer", [] { return Event() != nullptr; }, TeamReservationManager::CdTime + 2);
    game.Tap("team_notice_btn");
    game.Tap("AccpetBtn");
    CloseAllDialogs();
    game.ExpectNoView("TeamReservationView");
    EXPECT_TRUE(game.HasView("TeamReservationNotice"));

    // Copied, because the limit, the target and the awards are still needed after the event has
    // ended and the game has restarted.
    const TeamReservationInfo row = Event()->Info;
    game.Expect("the end", [] { return Event()->ReservationEnd; }, row.LimitTime + 2);
    ASSERT_EQ(Event()->ServerNumber, row.FinalTarget());

    game.Restart();
    const auto gems = Gems();
    game.Tap("team_notice_btn");
    game.Tap("ClaimBtn");
    game.ExpectNoView("TeamReservationNotice");
    // The first and the third award are both paid in gems, so their sum is what the wallet gains.
    EXPECT_EQ(Gems(), gems + row.AwardNumber[0] + row.AwardNumber[2]);
    EXPECT_EQ(game.Record<ReservationModel>().CompleteReservation, ReservationModel::NoTeamEvent);
}

TEST_F(ReservationTest, AnOfferThatIsNotAcceptedTakesItsViewsAway) {
    game.Expect("an offer", [] { return Event() != nullptr; }, TeamReservationManager::CdTime + 2);
    game.Tap("team_notice_btn");
    // The offer is left alone until just past its time to accept; both the view and the notice
    // have to go with it.
    game.Expect("the offer to lapse", [] { return !Event(); }, TeamReservationManager::WaitAcceptTime + 2);
    game.ExpectNoView("TeamReservationView");
    game.ExpectNoView("TeamReservationNotice");
}

}  // namespace
}  // namespace game
