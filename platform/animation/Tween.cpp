/*
 * Plays motions and callbacks along time lines, one step of the clock per frame. A Tween is a thin
 * handle that adds steps to a shared Timeline; the one Player also holds that Timeline, advances
 * it in the Animation phase and drops it once it is over or its owner has ended. Adding a step
 * plays nothing: steps run from Advance or Complete, both by way of PlayTo. The functions at the
 * end build motions for scene nodes.
 */
#include "platform/animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Static.h"
#include "platform/scene/SceneObject.h"

namespace platform {

class Tween::Timeline {
public:
    explicit Timeline(Lifeline owner) : _owner(std::move(owner)) {}

    bool IsActive() const { return !_over && !_owner.HasEnded(); }
    void Kill() { _over = true; }

    // Keeps the steps sorted by start, which PlayTo relies on to stop early. upper_bound places a
    // step behind those with the same start, so equal times run in the order they were added.
    void Add(float start, Motion motion, Action callback = nullptr) {
        length = std::max(length, start + motion.duration);
        const auto place = std::ranges::upper_bound(_steps, start, {}, &Step::start);
        _steps.insert(place, {start, std::move(motion), std::move(callback)});
    }

    void Advance() {
        _time += realTime ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
        if (_time < length) return PlayTo(_time);
        if (!loops) return Complete();

        // Whole rounds that a long frame passed over are dropped: an hour's absence must not replay an hour.
        PlayTo(length);
        // With length 2, a frame from 1.9 to 2.2 plays the round to its end and leaves 0.2 for the
        // next one. A length of 0 would make fmod return NaN.
        _time = length > 0 ? std::fmod(_time, length) : 0;
        // `apply` is kept, so later rounds do not call `begin` again.
        for (Step& step : _steps) step.done = false;
    }

    // A step may kill the tween or end its owner, and then onComplete must not run. `_over` is set
    // before the callback so that it finds the tween inactive.
    void Complete() {
        PlayTo(length);
        if (!IsActive()) return;
        _over = true;
        Guard(onComplete);
    }

    float length = 0;
    float lastAppend = 0;
    bool loops = false;
    bool realTime = false;
    Action onComplete;

private:
    struct Step {
        float start;
        Motion motion;
        Action callback;
        Motion::Apply apply;
        bool done = false;
    };

    // Any step may kill the tween, complete it, append to it or destroy its owner.
    void PlayTo(float time) {
        for (std::size_t i = 0; i < _steps.size() && _steps[i].start <= time && IsActive(); ++i) {
            Step& step = _steps[i];
            if (step.done) continue;
            // Set before the step plays, so a callback that calls Complete does not run itself
            // again.
            step.done = time >= step.start + step.motion.duration;
            // A step that failed counts as done, or it would fail again in each frame.
            if (!Guard([&] { Play(step, time); })) _steps[i].done = true;
        }
    }

    static void Play(Step& step, float time) {
        const Motion& motion = step.motion;
        // Without `begin` the step is a callback or a Wait.
        if (!motion.begin) return step.callback();
        if (motion.target.HasEnded()) return;
        if (!step.apply) step.apply = motion.begin();
        // The last call passes exactly 1, which also spares a motion of no duration the division
        // by zero.
        step.apply(step.done ? 1 : Eased(motion.ease, (time - step.start) / motion.duration));
    }

    Lifeline _owner;
    // A deque, because adding at its end leaves references to the other steps valid while one of
    // them is playing.
    std::deque<Step> _steps;
    float _time = 0;
    bool _over = false;
};

struct Tween::Player : Object {
    Player() { Application::Subscribe(FramePhase::Animation, {this, &Player::Advance}); }

    void Advance() {
        // Tweens that callbacks start wait for the next frame.
        for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
            // Reached by index because a callback that starts a tween may reallocate the vector.
            // An earlier timeline may also have killed this one.
            if (timelines[i]->IsActive()) timelines[i]->Advance();
        }
        std::erase_if(timelines, [](const auto& timeline) { return !timeline->IsActive(); });
    }

    std::vector<std::shared_ptr<Timeline>> timelines;
};

Tween::Tween(const Object* owner) : _timeline(std::make_shared<Timeline>(LifeOf(owner))) {
    Static<Player>().timelines.push_back(_timeline);
}

Tween::Tween(const Object* owner, Motion motion) : Tween(owner) { Append(std::move(motion)); }

// Joins at the old length. After an Append of 0.5 seconds and a Join of 0.8, the next Append
// starts at 0.8.
Tween& Tween::Append(Motion motion) {
    _timeline->lastAppend = _timeline->length;
    return Join(std::move(motion));
}

Tween& Tween::Join(Motion motion) { return Insert(_timeline->lastAppend, std::move(motion)); }

Tween& Tween::Insert(float time, Motion motion) {
    _timeline->Add(time, std::move(motion));
    return *this;
}

Tween& Tween::Wait(float seconds) { return Append({.duration = seconds}); }

// Moves lastAppend as well, so a Join after it starts at the callback's time.
Tween& Tween::Call(Action callback) {
    _timeline->lastAppend = _timeline->length;
    return CallAt(_timeline->length, std::move(callback));
}

Tween& Tween::CallAt(float time, Action callback) {
    _timeline->Add(time, {}, std::move(callback));
    return *this;
}

Tween& Tween::Loop() {
    _timeline->loops = true;
    return *this;
}

Tween& Tween::RealTime() {
    _timeline->realTime = true;
    return *this;
}

Tween& Tween::OnComplete(Action callback) {
    _timeline->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const { return _timeline && _timeline->IsActive(); }

// Only marks the timelines and leaves the vector alone, so a callback may call it while the player
// walks through them.
void Tween::KillAll() {
    for (const auto& timeline : Static<Player>().timelines) timeline->Kill();
}

void Tween::Kill() {
    if (_timeline) _timeline->Kill();
}

// Ends a looping tween too, at the end of its current round.
void Tween::Complete() {
    if (IsActive()) _timeline->Complete();
}

namespace {

// std::invoke lets `get` and `set` be member functions or lambdas. The node's life is the motion's
// target, so a node that goes first is not touched again.
template <class Get, class Set>
Motion NodeMotion(const Ref<SceneObject>& node, Get get, Set set, Vector3 to, float seconds, Ease ease) {
    return AnimateTo([=] { return std::invoke(get, *node); }, [=](Vector3 value) { std::invoke(set, *node, value); },
                     to, seconds, ease, node.Life());
}

}  // namespace

Motion MoveTo(Ref<SceneObject> node, Vector3 position, float seconds, Ease ease) {
    return NodeMotion(node, &SceneObject::Position, &SceneObject::SetPosition, position, seconds, ease);
}

Motion LocalMoveTo(Ref<SceneObject> node, Vector3 position, float seconds, Ease ease) {
    return NodeMotion(node, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds, ease);
}

Motion ScaleTo(Ref<SceneObject> node, Vector3 scale, float seconds, Ease ease) {
    return NodeMotion(node, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds, ease);
}

Motion ScaleTo(Ref<SceneObject> node, float scale, float seconds, Ease ease) {
    return ScaleTo(std::move(node), Vector3(scale), seconds, ease);
}

// Interpolates the three angles, not the rotation, so whole turns are kept: halfway from 0 to 1080
// is 540.
Motion RotateTo(Ref<SceneObject> node, Vector3 degrees, float seconds, Ease ease) {
    const auto get = [](const SceneObject& turned) { return EulerAngles(turned.LocalRotation()); };
    const auto set = [](SceneObject& turned, Vector3 angles) { turned.SetLocalRotation(Euler(angles)); };
    return NodeMotion(node, get, set, degrees, seconds, ease);
}

Motion PunchScale(Ref<SceneObject> node, float amount, float seconds, int vibrato) {
    // An odd number of half waves, so the swing has `vibrato` peaks outward and ends at zero: 1
    // gives 1, 3 gives 5.
    const float halfWaves = static_cast<float>(2 * std::max(vibrato, 1) - 1);
    const auto begin = [=]() -> Motion::Apply {
        return [=, rest = node->LocalScale()](float progress) {
            // Full strength for the first half, then fading to exactly 0 at progress 1, which
            // restores `rest` without rounding error.
            const float wave = std::sin(progress * halfWaves * std::numbers::pi_v<float>);
            node->SetLocalScale(rest + amount * wave * std::min(1.0f, 2 * (1 - progress)));
        };
    };
    return {seconds, Ease::Linear, begin, node.Life()};
}

}  // namespace platform
