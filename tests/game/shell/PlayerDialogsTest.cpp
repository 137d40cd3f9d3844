/*
 * Exercises the dialogs around the player: the options with their cheats, restoring purchases,
 * tips, toasts and the export and import of saves. The skill cheat is tried in both settings,
 * refused in a plain game and effective in DebugViewTest, whose constructor turns the debug option
 * on before SetUp runs. Some steps call a view's handler directly instead of tapping, which
 * reaches it even where the button is hidden.
 */
#include "framework/bridges/billing/BillingManager.h"
#include "game/shell/dialogs/OptionView.h"
#include "game/shell/dialogs/ToastView.h"
#include "game/shell/player/Player.h"
#include "game/staff/skills/SkillModel.h"
#include "platform/assets/Catalog.h"
#include "platform/core/File.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

constexpr int Haste = 2;

// The one cheat that no button of the options posts.
void AddSkillShard() {
    // The options must be open, as the component found is dereferenced at once.
    Entry().InputEventDispatcher().FireInputEvent(*Scene::FindComponent<OptionView>(), OptionView::Events::AddSkill,
                                                  Haste);
}

using PlayerDialogsTest = GameTest;

TEST_F(PlayerDialogsTest, CheatsAreHiddenAndRefusedOutsideDebugRuns) {
    game.Tap("option_btn");
    game.Reach("language_btn");
    EXPECT_FALSE(game.CanTap("gem_btn"));
    EXPECT_FALSE(Scene::Find("DebugView"));

    for (const char* button : {"gem_btn", "capacity_btn", "clearData_btn"}) {
        // Goes past the hidden buttons to the handler, which has to refuse by itself. The 50 gems
        // and the capacity of 1,000 checked below are the starting values.
        Scene::FindComponent<OptionView>()->OnClickEvent(button);
        game.Wait(0.2);
    }
    AddSkillShard();
    EXPECT_EQ(Module<Player>()->GetItem(ItemType::Gem), 50);
    EXPECT_EQ(Module<Player>()->CashCapacity(), 1000);
    EXPECT_FALSE(game.Record<SkillModel>().GetDebrisModelInfo(Haste));
}

TEST_F(PlayerDialogsTest, ARefusedRestoreEndsTheWait) {
    game.Tap("option_btn");
    game.Reach("restore_btn");
    // The purchase goes first so that the restore finds billing in use and is refused.
    Entry().Billing().Purchase(1, {}, {});
    Scene::FindComponent<OptionView>()->OnClickEvent("restore_btn");
    game.ExpectView("ProcessingWaitView");
    game.ExpectNoView("ProcessingWaitView");
}

TEST_F(PlayerDialogsTest, ASecondTipIsDropped) {
    Module<Player>()->ShowTipsDialog("First tip");
    Module<Player>()->ShowTipsDialog("Second tip");
    game.ExpectText("First tip");
    game.Tap("confirm_btn");
    game.Wait(1);
    EXPECT_FALSE(game.HasView("TipsDialog"));
}

TEST_F(PlayerDialogsTest, AToastLetsTapsThroughAndClosesItself) {
    Assets::GetCatalog().AddXml(
        R"(<Content><Template address="Test/Toast"><Toast icon="UI/info" textId="310031"/></Template></Content>)",
        "toast.xml");
    ToastView::Show("Test/Toast");
    game.Wait(3);
    EXPECT_TRUE(game.HasText("Music"));
    EXPECT_FALSE(EventSystem::IsOverUI(Scene::Find("toast")->GetComponent<RectTransform>()->ScreenRect().Center()));
    // The two waits bracket the life of the toast: still there after 3 s, gone by 4.2 s.
    game.Wait(1.2);
    EXPECT_FALSE(game.HasView("ToastView"));
}

class DebugViewTest : public GameTest {
protected:
    DebugViewTest() { game.options.debug = true; }

    void ExpectRefusal(const char* button, std::string fileName, std::string_view tip) {
        Scene::FindComponent<InputField>()->SetText(std::move(fileName));
        game.Tap(button);
        game.ExpectText(tip);
        // Closing the tip matters for the next call, because a tip asked for while another is open
        // is dropped.
        game.Tap("confirm_btn");
    }
};

TEST_F(DebugViewTest, TheSkillCheatGivesOneShardOfTheSkill) {
    game.Tap("option_btn");
    game.Reach("language_btn");
    AddSkillShard();
    game.Wait(0.2);
    EXPECT_EQ(game.Record<SkillModel>().GetDebrisModelInfo(Haste)->Number, 1);
}

TEST_F(DebugViewTest, BadFilesAreRefusedAndLeaveTheGameAsItWas) {
    playtest::Give(ItemType::Token, 7);
    // One file breaks off in the middle of its JSON, the other is well-formed but has a number
    // where the item list belongs. The folder taken.txt holds another folder, so no file can be
    // written under that name.
    WriteFile(game.DataFolder() / "torn.txt", R"({"PlayerModel" : {"Ca)");
    WriteFile(game.DataFolder() / "odd.txt", R"({"PlayerModel" : {"Items": 3}})");
    std::filesystem::create_directories(game.DataFolder() / "taken.txt/inside");
    game.Press(Key::F1);

    // Names are typed without the .txt. The two Chinese tips say that a file name must be entered
    // and that the file was not found.
    ExpectRefusal("export_data", "", "必须输入文件名称");
    ExpectRefusal("export_data", "../outside", "must not contain");
    ExpectRefusal("export_data", "taken", "could not be written");
    ExpectRefusal("import_data", "/etc/passwd", "must not contain");
    ExpectRefusal("import_data", "absent", "未找到该文件");
    ExpectRefusal("import_data", "torn", "not a saved game");
    ExpectRefusal("import_data", "odd", "not a saved game");

    game.Restart();
    EXPECT_EQ(Module<Player>()->GetItem(ItemType::Token), 7);
}

}  // namespace
}  // namespace game
