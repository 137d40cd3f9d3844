// Gets a game that has been played anyhow back to its plain world view, or fails the test saying why.
#pragma once

#include <gtest/gtest.h>

#include "framework/ui/UIManager.h"
#include "game/goals/guide/GameGuide.h"
#include "tools/playtest/Guides.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/ScreenReader.h"

namespace playtest {

// The tutorial holds the camera still, and saves nothing until its step is done; one guide may follow another.
inline void FollowGuides(Playtest& game) {
    constexpr int MostGuides = 10;
    for (int guides = 0; guides < MostGuides && (game.Wait(2), game::GameGuide::Guide()); ++guides) FollowGuide(game);
    ASSERT_FALSE(game::GameGuide::Guide());
}

// The close button of the topmost view, for those that do not take the back key.
inline std::optional<std::string> CloseButtonOnTop() {
    const std::vector<ViewOnScreen> views = ReadScreen();
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        if (!view->root) continue;
        for (const std::string& button : view->buttons) {
            if (button.find("close") != button.npos || button.find("Close") != button.npos)
                return fmt::format("{}/{}", view->name, button);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Back keys close what is open, until the last one asks whether to leave. Some views want an answer instead: the
// store's sheet, the privacy terms after the data were deleted and the earnings of an absence; others, like the
// request for a rating, only their close button.
inline void CloseEverything(Playtest& game) {
    constexpr int MostViews = 12;
    for (int presses = 0; !game.HasView("ExitDialog"); ++presses) {
        ASSERT_LT(presses, MostViews) << "the back key no longer closes the views\n" << DescribeScreen();
        if (game.HasView("TestStore")) game.Tap("sdk_cancel_btn");
        if (game.HasView("PrivacyConfirmView")) game.Tap("agree_btn");
        if (game.HasView("OfflineView")) game.Tap("ContinueBtn");
        const std::string before = DescribeScreen();
        game.Back();
        game.Wait(1);
        if (DescribeScreen() != before || game.HasView("ExitDialog")) continue;
        if (const auto close = CloseButtonOnTop(); close && game.CanTap(*close)) game.Tap(*close);
    }
    game.Back();
    game.ExpectNoView("ExitDialog");
}

// A guide that ends may leave its panel open, one guide may follow another, and waiting dialogs pop up.
inline void ClearTheScreen(Playtest& game) {
    constexpr int MostRounds = 4;
    for (int round = 0; round == 0 || framework::Entry().UI().HasPopupWindow(); ++round) {
        ASSERT_LT(round, MostRounds) << "the views keep coming back\n" << DescribeScreen();
        FollowGuides(game);
        CloseEverything(game);
        game.Wait(2);
    }
}

}  // namespace playtest
