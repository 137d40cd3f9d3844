/*
 * Shows, closes and queues views through a module and checks that its record of them agrees with
 * what UIManager has on screen. A show finishes some time after the call, so the tests look at the
 * module both straight away and after a wait. Several use a bare ModuleBase, made once GameTest
 * has done its set-up; others go through the Player module.
 */
#include "framework/ui/UIManager.h"
#include "game/shell/dialogs/ExitDialog.h"
#include "game/shell/dialogs/GemLackView.h"
#include "game/shell/dialogs/PrivacyView.h"
#include "game/shell/hud/MainMenuView.h"
#include "game/shell/module/AutoPopManager.h"
#include "game/shell/module/GameEvents.h"
#include "game/shell/player/Player.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

class ModuleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        module = ModuleBase::CreateModule<ModuleBase>(nullptr);
    }
    static auto OpenCount(std::string_view name) {
        return std::ranges::count(Entry().UI().ShownViews(), name, &UIManager::ShownView::name);
    }

    Ref<ModuleBase> module;
};

TEST_F(ModuleTest, ASecondShowGivesTheSameView) {
    const auto first = module->ShowUI<PrivacyView>("PrivacyView");
    const auto second = module->ShowUI<PrivacyView>("PrivacyView");
    // A pending show already counts for HasUI, while GetUI gives nothing until the view is there.
    // The second call, made in this state, has to join the first show.
    EXPECT_TRUE(module->HasUI<PrivacyView>());
    EXPECT_FALSE(module->GetUI<PrivacyView>());

    game.Wait(1);
    EXPECT_EQ(OpenCount("PrivacyView"), 1);
    EXPECT_TRUE(first.Result() && first.Result() == second.Result());
}

TEST_F(ModuleTest, AShowEndsWhenTheViewIsUnknownFailsOrIsClosedEarly) {
    game.ExpectError("The UI was not found");
    game.ExpectError("was opened without a RewardViewData");
    game.ExpectError("Node Failed");
    const auto unknown = module->ShowUI<ExitDialog>("NoSuchView");
    // Class and name are separate arguments: the module is asked about GemLackView later on,
    // although the view named here is RewardView, which fails for want of its data.
    const auto failing = module->ShowUI<GemLackView>("RewardView");
    const auto closed = module->ShowUI<PrivacyView>("PrivacyView");
    module->CloseUI<PrivacyView>().Detach();

    game.Wait(1);
    EXPECT_TRUE(unknown.IsDone() && failing.IsDone() && closed.IsDone());
    EXPECT_FALSE(module->HasUI<ExitDialog>() || module->HasUI<GemLackView>() || module->HasUI<PrivacyView>());
    EXPECT_FALSE(Entry().UI().HasPopupWindow());
}

TEST_F(ModuleTest, AViewThatWentByItselfDoesNotTakeItsSerialsHeirAlong) {
    module->ShowUI<PrivacyView>("PrivacyView").Detach();
    game.ExpectView("PrivacyView");
    // Closes the view without telling the module. The next view may be given the same serial, so
    // the module must not close by a number that has gone stale.
    Entry().UI().CloseUI(module->GetUI<PrivacyView>()->Serial());
    Entry().UI().ShowUI("GemLackView");

    module->CloseUI<PrivacyView>().Detach();
    game.Wait(1);
    EXPECT_TRUE(game.HasView("GemLackView"));
}

TEST_F(ModuleTest, TheCloseDialogEventClosesPopupsOnly) {
    game.Tap("option_btn");
    game.Tap("privacy_btn");
    Module<Player>()->ShowPrivacyConfirmView().Detach();
    game.ExpectView("PrivacyConfirmView");

    Module<Player>()->FireModuleEvent(CloseDialogEventArgs::Create());
    game.Frames(2);
    EXPECT_FALSE(game.HasView("Option") || game.HasView("PrivacyView"));
    EXPECT_TRUE(game.HasView("MainMenu") && game.HasView("PrivacyConfirmView"));

    game.Tap("agree_btn");
    game.Tap("option_btn");
    game.ExpectView("Option");
}

TEST_F(ModuleTest, QueuedViewsOpenByPriorityOneAfterAnotherAndOnce) {
    module->AutoPopUI<GemLackView>("GemLackView", nullptr, AutoPopPriority::DailyReward);
    module->AutoPopUI<PrivacyView>("PrivacyView", nullptr, AutoPopPriority::LimitedTimeGiftPack);
    game.Wait(1);
    EXPECT_TRUE(module->GetUI<PrivacyView>());
    // Queued first but with the lower priority, this view has not even begun to show.
    EXPECT_FALSE(module->HasUI<GemLackView>());

    module->CloseUI<PrivacyView>().Detach();
    game.ExpectView("GemLackView");
}

TEST_F(ModuleTest, TheQueueDropsAListedClassAndAnEntryThatFails) {
    Module<Player>()->AutoPopUI<MainMenuView>("MainMenu", nullptr, 0);
    game.Wait(1);
    EXPECT_EQ(OpenCount("MainMenu"), 1);

    game.ExpectError("no good");
    // Pushed straight to the manager instead of through a module, MainMenu does open a second
    // time, and the throwing callback ends up as the expected error.
    AutoPopManager::Instance().PushAutoPopUI(UIParameter::Create("MainMenu"), 0, [](int) { throw Error("no good"); });
    game.Wait(1);
    EXPECT_EQ(OpenCount("MainMenu"), 2);
}

}  // namespace
}  // namespace game
