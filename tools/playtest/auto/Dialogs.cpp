#include "framework/ui/UIManager.h"
#include "tools/playtest/Target.h"
#include "tools/playtest/auto/Routines.h"

namespace playtest::routines {
namespace {

using namespace game;

struct Answer {
    std::string_view view, button;
    bool isVideo = false;
};

// The first that can be tapped is given. Every other dialog, and so every offer of the store, is closed.
constexpr Answer Answers[] = {
    {"PrivacyConfirmView", "agree_btn"}, {"OfflineView", "ClaimBtn", true}, {"OfflineView", "LaterBtn", true},
    {"OfflineView", "ContinueBtn"},      {"ObtainEmployeeView", "HireBtn"}, {"ClaimRewardView", "ContinueBtn"},
};
constexpr std::string_view CloseButtons[] = {"CloseBtn", "close_btn", "closeBtn", "cancel_btn", "sdk_cancel_btn"};

bool TapIfClear(Hands& hands, const ViewOnScreen& view, std::string_view button) {
    const auto isClear = [button](const auto& node) { return node->Name() == button && !Target(node).Obstacle(); };
    if (std::ranges::none_of(view.buttonNodes, isClear)) return false;
    hands.Tap(fmt::format("{}/{}", view.name, button));
    return true;
}

}  // namespace

bool AnswerDialog(Hands& hands) {
    if (!Entry().UI().HasPopupWindow() && !Hands::IsOpen("SkillSelectView")) return false;
    // A dialog that is still opening takes no taps, and the back key would throw away what it offers.
    constexpr int Looks = 10;
    constexpr double Glance = 0.15;
    for (int look = 0; look < Looks; ++look) {
        const std::vector<ViewOnScreen> views = ReadScreen();
        for (auto view = views.rbegin(); view != views.rend(); ++view) {
            for (const Answer& answer : Answers) {
                const bool applies = view->IsCalled(answer.view) && (!answer.isVideo || hands.WouldWatchVideo());
                if (applies && TapIfClear(hands, *view, answer.button)) return true;
            }
            for (const std::string_view button : CloseButtons) {
                if (TapIfClear(hands, *view, button)) return true;
            }
        }
        hands.Game().Wait(Glance);
        if (!Entry().UI().HasPopupWindow()) return true;
    }
    hands.Game().Back();
    return true;
}

}  // namespace playtest::routines
