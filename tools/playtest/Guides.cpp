#include "tools/playtest/Guides.h"

#include "framework/tables/DataTableConfig.h"
#include "framework/util/FrameworkConst.h"
#include "game/goals/guide/GameGuide.h"
#include "game/goals/guide/GuideModel.h"
#include "game/goals/guide/GuideView.h"
#include "game/shell/widgets/CustomInputManager.h"
#include "platform/core/Clock.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Target.h"

namespace playtest {
namespace {

using namespace game;

constexpr double GuideSeconds = 300;
// What a player takes to see the hand, in which a panel finishes sliding in.
constexpr double ReactionSeconds = 0.4;

// The hand's root, or the mark on a finished line, while it shows.
Ref<SceneObject> Hint() {
    const Ref<GuideView> view = Module<GameGuide>()->GetUI<GuideView>();
    if (!view) return nullptr;
    const bool points = static_cast<bool>(view->Node().GetComponent<CustomInputManager>()->Target());
    const Ref<SceneObject> hint = view->Node().FindDescendant(points ? "click" : "click_hint");
    return hint->ActiveSelf() ? hint : nullptr;
}

void FollowUntil(Playtest& game, const std::function<bool()>& done, double seconds) {
    const std::int64_t end = Clock::UnixMilliseconds() + std::llround(seconds * 1000);
    while (!done()) {
        if (Clock::UnixMilliseconds() > end) game.Expect("the guide to end", done, 0);
        if (!TapAsGuided(game)) game.Frames(1);
    }
}

}  // namespace

std::vector<int> TableGuides() {
    framework::DataTableConfig config;
    FromJson(Assets::LoadResource<TextAsset>("DataTable")->text, config);
    const auto listed = std::ranges::find(config.Infos, std::string_view(GuideModelTable::TableName),
                                          &framework::DataTableInfo::DataTableName);
    if (listed == config.Infos.end()) throw Error("The table \"{}\" is not listed", GuideModelTable::TableName);
    GuideModelTable table;
    FromJson(Assets::Load<TextAsset>(fmt::format("{}{}/{}.json", framework::FrameworkConst::GameResPath,
                                                 listed->ExportFilePath, GuideModelTable::TableName))
                 ->text,
             table);
    std::vector<int> ids;
    for (const auto& [id, guide] : table.Values) ids.push_back(id);
    return ids;
}

void SkipGuides(GuideData& guides) {
    for (const int id : TableGuides()) {
        if (!guides.HasUnitData(id)) guides.AddUnitData(id);
    }
}

void AwaitGuide(Playtest& game) {
    game.RequireRunning();
    game.Expect("a guide to ask for a tap", [] { return static_cast<bool>(Hint()); }, GuideSeconds);
}

bool TapAsGuided(Playtest& game) {
    game.RequireRunning();
    const Ref<SceneObject> hint = Hint();
    if (!hint) return false;
    game.Wait(ReactionSeconds);
    if (hint) game.TapAt(Playtest::PointOf(Target(hint)));
    return true;
}

void FollowGuide(Playtest& game) {
    game.RequireRunning();
    FollowUntil(game, [] { return !GameGuide::Guide(); }, GuideSeconds);
}

void FollowGuidesUntil(Playtest& game, int guideId, double seconds) {
    game.RequireRunning();
    FollowUntil(
        game, [guideId] { return !GameGuide::Guide() && Module<GameGuide>()->CompleteGuide(guideId); }, seconds);
}

}  // namespace playtest
