#include "tools/playtest/Monkey.h"

#include "platform/core/Random.h"
#include "platform/scene/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/EventSystem.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Target.h"

namespace playtest {
namespace {

// From a glance at another window to a long weekend.
constexpr std::array Absences{2.0, 45.0, 600.0, 4 * 3600.0, 26 * 3600.0, 72 * 3600.0};
// Mostly quicker than a view opens or closes.
constexpr std::array Pauses{0.0, 0.0, 0.05, 0.15, 0.3, 0.5, 1.0, 2.5};
// A tester who means to go on with the game leaves this button alone: after it, every run would be one of a new game.
constexpr std::string_view DeleteDataButton = "PrivacyView/delete_btn";

// Whether a finger put down at the point, in pixels from the top left, would press that button. The event system counts
// from the bottom.
bool WouldDeleteTheData(Vector2 point) {
    const std::vector<PointerHit> hits = EventSystem::RaycastAll({point.x, Screen::Size().y - point.y});
    const Ref<SceneObject> pressed = hits.empty() ? nullptr : EventSystem::FindPointerHandler(hits.front().node);
    if (!pressed) return false;
    return std::ranges::any_of(Target::FindAll(DeleteDataButton), [&](const Target& button) {
        return EventSystem::FindPointerHandler(&button.Node()) == pressed;
    });
}

class Monkey {
public:
    Monkey(Playtest& game, std::uint64_t seed) : _game(game), _random(seed) {}

    // Answers about how many seconds it took.
    double Act() {
        static constexpr std::array<std::pair<int, void (Monkey::*)()>, 9> Habits{{
            {110, &Monkey::TapButton},
            {30, &Monkey::TapWorld},
            {20, &Monkey::TapAnywhere},
            {18, &Monkey::Drag},
            {14, &Monkey::Back},
            {4, &Monkey::Zoom},
            {2, &Monkey::Away},
            {1, &Monkey::Restart},
            {1, &Monkey::Kill},
        }};
        constexpr double ActSeconds = 0.15;

        int total = 0;
        for (const auto& [weight, act] : Habits) total += weight;
        int draw = _random.Range(0, total);
        (this->*std::ranges::find_if(Habits, [&](const auto& habit) { return (draw -= habit.first) < 0; })->second)();

        const double pause = OneOf(Pauses);
        if (_game.IsRunning()) _game.Wait(pause);
        // It may well have found the way out.
        if (!_game.IsRunning()) _game.Start();
        return ActSeconds + pause;
    }

private:
    template <class List>
    const List::value_type& OneOf(const List& list) {
        return list[static_cast<std::size_t>(_random.Range(0, static_cast<int>(list.size())))];
    }

    // Where a finger may go down.
    Vector2 AnyPoint() {
        Vector2 point;
        do {
            point = Screen::Size() * Vector2{_random.Range(0.0f, 1.0f), _random.Range(0.0f, 1.0f)};
        } while (WouldDeleteTheData(point));
        return point;
    }

    void TapOneOf(std::vector<Target> targets) {
        std::erase_if(targets, [](const Target& target) {
            return target.Obstacle().has_value() || WouldDeleteTheData(Playtest::PointOf(target));
        });
        _game.TapAt(targets.empty() ? AnyPoint() : Playtest::PointOf(OneOf(targets)));
    }

    void TapButton() {
        std::vector<Target> targets;
        for (const ViewOnScreen& view : ReadScreen()) {
            for (const Ref<SceneObject>& button : view.buttonNodes) targets.emplace_back(button);
        }
        TapOneOf(std::move(targets));
    }

    void TapWorld() {
        std::vector<Target> targets;
        for (const auto& collider : Scene::Root().GetComponentsInChildren<BoxCollider>())
            targets.emplace_back(&collider->Node());
        TapOneOf(std::move(targets));
    }

    void TapAnywhere() { _game.TapAt(AnyPoint()); }

    void Drag() {
        const Vector2 from = AnyPoint();
        _game.Drag(from, AnyPoint());
    }

    void Back() { _game.Back(); }
    void Zoom() { _game.Zoom(_random.Range(0.6f, 1.6f)); }
    void Away() { _game.Away(OneOf(Absences)); }
    void Restart() { _game.Restart(OneOf(Absences)); }

    void Kill() {
        _game.Kill();
        Restart();
    }

    Playtest& _game;
    RandomStream _random;
};

}  // namespace

void RunMonkey(Playtest& game, double seconds, std::uint64_t seed) {
    game.RequireRunning();
    Monkey monkey(game, seed);
    double played = 0;
    try {
        while (played < seconds) played += monkey.Act();
    } catch (const std::exception& error) {
        throw Error("After {:.2f} s: {}\n{}", played, error.what(), game.IsRunning() ? DescribeScreen() : "");
    }
}

}  // namespace playtest
