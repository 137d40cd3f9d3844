/*
 * Turns the name of an object into a tap at a point on the screen and waits for the game to
 * respond. Tap looks again and again until a target is unobstructed and nearly still; Open,
 * OpenRoom and the overload with an effect build on it. Waiting goes through Pause, which throws
 * Thwarted as soon as a guide is running, so a routine can end in the middle of nearly any step.
 * Giving up on a target or an effect throws Thwarted too.
 */
#include "tools/playtest/auto/Hands.h"

#include "framework/bridges/ads/AdsManager.h"
#include "framework/input/InputEventDispatcher.h"
#include "framework/ui/UIManager.h"
#include "game/goals/missions/GameMission.h"
#include "game/world/SimWorld.h"
#include "platform/scene/Screen.h"
#include "tools/playtest/Target.h"

namespace playtest {
namespace {

using namespace game;

// In seconds: between two looks at the screen, after a tap, and for the camera to arrive.
constexpr double Glance = 0.1, Reaction = 0.2, CameraTravel = 0.7;
// Without panning this is 30 waits of 0.1 s, about 3 s; if each look pans, 30 of 0.7 s, about 21
// s.
constexpr int GlancesToReach = 30;
// Long enough for a video and a spin of the wheel.
constexpr double LongestEvent = 30;
constexpr double EffectSeconds = 5;

}  // namespace

// The guide is looked for after the wait, so one that begins during it is noticed before the
// routine taps again.
void Hands::Pause(double seconds) {
    _game.Wait(seconds);
    if (Entry().InputEventDispatcher().IsGuiding()) throw Thwarted{"a guide began", true};
}

void Hands::Tap(std::string_view name) {
    std::optional<Vector2> lastPoint;
    for (int glance = 0;; ++glance) {
        const std::vector<Target> targets = Target::FindAll(name);
        const auto clear = std::ranges::find_if(targets, [](const Target& target) { return !target.Obstacle(); });
        if (clear != targets.end()) {
            // What drifts or pulses is tapped on the move; what slides in is waited for.
            constexpr float StillPixels = 6;
            const Vector2 point = Playtest::PointOf(*clear);
            // It takes two looks to tap: the first only records the point. A target that moved 10
            // pixels in between is recorded anew and looked at again.
            if (lastPoint && glm::distance(point, *lastPoint) < StillPixels) {
                _game.TapAt(point);
                break;
            }
            lastPoint = point;
        }
        if (glance >= GlancesToReach) {
            const std::string why = targets.empty() ? "is not there" : targets.front().Obstacle().value_or("moves");
            throw Thwarted{fmt::format("{} {}", name, why)};
        }
        // Reveal moves the view, so it is tried only when no target is clear, and then on the
        // first one.
        const bool pans = clear == targets.end() && !targets.empty() && targets.front().Reveal();
        Pause(pans ? CameraTravel : Glance);
    }
    _game.Expect(
        fmt::format("the tap on {} to be handled", name), [] { return Entry().InputEventDispatcher().Notthing(); },
        LongestEvent);
    // A guide set off by the tap itself throws here, although the tap has landed; an effect is
    // then not awaited.
    Pause(Reaction);
}

void Hands::Tap(std::string_view name, const std::function<bool()>& effect) {
    Tap(name);
    Await(fmt::format("the effect of {}", name), effect);
}

void Hands::TapIfInSight(std::string_view name) {
    for (const Target& target : Target::FindAll(name)) {
        if (!target.Obstacle()) return _game.TapAt(Playtest::PointOf(target));
    }
}

// The condition is tested before any waiting, so one that already holds returns at once.
void Hands::Await(std::string_view what, const std::function<bool()>& holds) {
    for (double waited = 0; !holds(); waited += Glance) {
        if (waited > EffectSeconds) throw Thwarted{fmt::format("waited in vain for {}", what)};
        Pause(Glance);
    }
}

void Hands::Open(std::string_view view, std::string_view button) {
    if (!IsOpen(view)) Tap(button, [view] { return IsOpen(view); });
}

void Hands::OpenRoom(int roomId) {
    const bool isCube = Module<SimWorld>()->Data().GetRoomData(roomId)->roomType == RoomType::Cube;
    const std::string name = std::to_string(isCube ? DepartmentId(roomId) : roomId);
    // Thumbs-up that lie in the room take a tap each.
    constexpr int MostTaps = 20;
    // Any popup window ends the loop, not just the room's panel; with one already up, nothing is
    // tapped.
    for (int taps = 0; !Entry().UI().HasPopupWindow(); ++taps) {
        if (taps == MostTaps) throw Thwarted{fmt::format("room {} does not open", name)};
        Tap(name);
    }
}

void Hands::Swipe() {
    _game.Drag(Screen::Size() * Vector2{0.8f, 0.45f}, Screen::Size() * Vector2{0.2f, 0.45f});
    Pause(CameraTravel);
}

bool Hands::Sees(std::string_view button) {
    const Ref<SceneObject> node = Entry().UI().CurrentCanvas()->FindDescendant(button);
    return node && node->ActiveInHierarchy() && !Target(node).Obstacle();
}

bool Hands::IsOpen(std::string_view view) {
    return std::ranges::count(Entry().UI().ShownViews(), view, &UIManager::ShownView::name) > 0;
}

// A running, unfinished video mission overrides a dislike of videos, but nothing overrides the
// lack of one to show.
bool Hands::WouldWatchVideo() const {
    const IMissionUnit* mission = Module<GameMission>()->MissionUnit();
    const bool isAsked = mission && mission->Info().MissionType == MissionType::RewardVideo && !mission->Complete();
    return (likesVideos || isAsked) && Entry().Ads().HasVideoAds();
}

}  // namespace playtest
