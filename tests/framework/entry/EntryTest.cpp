/*
 * Checks that the framework entry creates its modules once, in sorted order, and that its
 * blackboard keeps values of different types apart.
 */
#include "framework/entry/TnFrameworkEntry.h"
#include "framework/timer/Timer.h"
#include "platform/scene/Scene.h"
#include "tests/support/PlatformTest.h"

namespace framework {

// Stands outside the unnamed namespace so that its full name is the one the test counts.
class Between : public FrameworkModule {};
class DerivedTimer : public Timer {};

namespace {

using EntryTest = PlatformTest;

TEST_F(EntryTest, MakesOneSetOfModulesInTheOrderOfTheirNames) {
    // Registration has to come before the first call of Entry, which creates the modules.
    FrameworkModule::Register<DerivedTimer, Between>();
    EXPECT_EQ(&Entry(), &Entry());

    std::vector<std::string> names;
    for (const auto& module : Scene::Root().GetComponentsInChildren<FrameworkModule>()) {
        // typeid needs a reference to the object to give the class it was made as.
        const FrameworkModule& made = *module;
        names.push_back(TypeUtility::FullName(typeid(made)));
    }
    EXPECT_TRUE(std::ranges::is_sorted(names));
    EXPECT_EQ(std::ranges::count(names, "TnFramework.Between"), 1);
    EXPECT_EQ(dynamic_cast<DerivedTimer*>(&Entry().Timer()), nullptr) << "only the exact class matches";
}

TEST_F(EntryTest, TheBlackboardKeepsEachKindApart) {
    Blackboard& board = Entry().Blackboard();
    board.SetValue("n", 3);
    board.SetValue("n", true);
    EXPECT_EQ(board.GetIntValue("n"), 3);
    // The int under the same name is not converted, so the default comes back.
    EXPECT_EQ(board.GetLongValue("n", -1), -1);
    EXPECT_TRUE(board.GetBoolValue("n"));
}

}  // namespace
}  // namespace framework
