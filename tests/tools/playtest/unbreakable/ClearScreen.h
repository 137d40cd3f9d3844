// Gets a game that has been played anyhow back to its plain world view, or fails the test saying why.
#pragma once

#include <gtest/gtest.h>

#include "framework/ui/UIManager.h"
#include "game/goals/guide/GameGuide.h"
#include "tools/playtest/Guides.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/ScreenReader.h"
#include "tools/playtest/Target.h"

namespace playtest {

// The tutorial holds the camera still, and saves nothing until its step is done; one guide may follow another.
inline void FollowGuides(Playtest& game) {
    constexpr int MostGuides = 10;
    for (int guides = 0; guides < MostGuides && (game.Wait(2), game::GameGuide::Guide()); ++guides) FollowGuide(game);
    ASSERT_FALSE(game::GameGuide::Guide());
}

// The close button of the topmost view, if it has one that can be tapped.
inline std::optional<Target> CloseButtonOnTop() {
    const std::vector<ViewOnScreen> views = ReadScreen();
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        if (!view->root) continue;
        for (std::size_t index = 0; index < view->buttons.size(); ++index) {
            const std::string& name = view->buttons[index];
            const Target button(view->buttonNodes[index]);
            if ((name.find("close") != name.npos || name.find("Close") != name.npos) && !button.Obstacle())
                return button;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Closes what is open by its close button or, failing one, the back key, until a back key asks whether to leave. Some
// views want an answer instead: the store's sheet, the privacy terms after the data were deleted, and the earnings of
// an absence.
inline void CloseEverything(Playtest& game) {
    constexpr int MostViews = 12;
    for (int presses = 0; !game.HasView("ExitDialog"); ++presses) {
        ASSERT_LT(presses, MostViews) << "the views no longer close\n" << DescribeScreen();
        constexpr std::array Answers{"TestStore/sdk_cancel_btn", "PrivacyConfirmView/agree_btn",
                                     "OfflineView/ContinueBtn"};
        if (const auto answer = std::ranges::find_if(Answers, [&](const char* button) { return game.CanTap(button); });
            answer != Answers.end())
            game.Tap(*answer);
        else if (const std::optional<Target> close = CloseButtonOnTop())
            game.TapAt(Playtest::PointOf(*close));
        else
            game.Back();
        game.Wait(1);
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
