// Ten minutes away with each view open in turn: every view that a button of the main menu or the resource bar or a
// room opens, and every view that a button of those opens. Afterwards the game must still close its views and serve
// its customers.
#include "game/world/SimWorld.h"
#include "tests/support/GameTest.h"
#include "tests/tools/playtest/unbreakable/ClearScreen.h"
#include "tests/tools/playtest/unbreakable/Stages.h"
#include "tools/playtest/ScreenReader.h"

namespace playtest {
namespace {

constexpr double Absence = 10 * 60;

std::vector<std::string> ViewNames() {
    std::vector<std::string> names;
    for (const ViewOnScreen& view : ReadScreen()) names.push_back(view.name);
    return names;
}

std::vector<std::string> ButtonsOf(std::string_view viewName) {
    for (const ViewOnScreen& view : ReadScreen()) {
        if (view.name == viewName) return view.buttons;
    }
    return {};
}

class AbsenceTest : public GameTest {
protected:
    // With the earnings of the absence, and the dialogs that open by themselves.
    AbsenceTest() { game.options.prompts = true; }

    // Taps the buttons in turn from the plain world view, and answers the views that each of them opened.
    std::vector<std::vector<std::string>> Visit(const std::vector<std::string>& path) {
        std::vector<std::vector<std::string>> paths;
        std::vector<std::string> buttons = path.empty() ? ButtonsOf("MainMenu") : ButtonsOf(opened.back());
        if (path.empty()) {
            std::ranges::copy(ButtonsOf("ResourceBar"), std::back_inserter(buttons));
            // An office, a department of each kind, the vault and the season's room.
            for (const char* room : {"301", "701", "901", "1101", "1301", "1501", "1601"}) buttons.emplace_back(room);
        }
        for (const std::string& button : buttons) {
            if (button.find("close") != button.npos || button.find("Close") != button.npos) continue;
            std::vector<std::string> next = path;
            next.push_back(button);
            paths.push_back(next);
        }
        return paths;
    }

    // Follows the taps from the world view; answers whether a view opened that was not open before.
    bool Open(const std::vector<std::string>& path) {
        ClearTheScreen(game);
        opened.clear();
        for (const std::string& button : path) {
            const std::vector<std::string> before = ViewNames();
            if (!game.CanTap(button)) return false;
            game.Tap(button);
            game.Wait(1);
            const std::vector<std::string> after = ViewNames();
            if (after.empty() || std::ranges::find(before, after.back()) != before.end()) return false;
            opened.push_back(after.back());
        }
        return true;
    }

    std::vector<std::string> opened;
    std::set<std::string> absentFrom;
};

TEST_F(AbsenceTest, EveryViewOutlastsTenMinutesAway) {
    Reach(game, Stage::Middle);
    std::vector<std::vector<std::string>> paths = Visit({});
    for (std::size_t index = 0; index < paths.size(); ++index) {
        if (!Open(paths[index]) || !absentFrom.insert(opened.back()).second) continue;
        SCOPED_TRACE(fmt::format("{} via {}", opened.back(), fmt::join(paths[index], ", ")));
        if (paths[index].size() == 1) std::ranges::copy(Visit(paths[index]), std::back_inserter(paths));
        game.Away(Absence);
        game.Wait(5);
        ClearTheScreen(game);
        const int served = game::Module<game::SimWorld>()->ServedCount();
        game.Wait(30);
        EXPECT_GT(game::Module<game::SimWorld>()->ServedCount(), served);
    }
    std::cout << absentFrom.size() << " views: " << fmt::format("{}", fmt::join(absentFrom, " ")) << '\n';
    EXPECT_GE(absentFrom.size(), 25u);
}

}  // namespace
}  // namespace playtest
