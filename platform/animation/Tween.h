// Motions and callbacks laid out on a time line. A tween starts by itself and ends, at the latest, with its owner.
//
//   _slide = Tween(this).Append(MoveTo(_card, shelf, 0.5f, Ease::OutCubic)).Join(ScaleTo(_card, 0.5f, 0.5f))
//                       .Wait(2).OnComplete([this] { Recycle(); });
#pragma once

#include <functional>
#include <memory>

#include "platform/animation/Ease.h"
#include "platform/core/Delegate.h"
#include "platform/core/Math.h"

namespace platform {

class SceneObject;

inline constexpr Ease DefaultEase = Ease::OutQuad;

// One change over time. It does nothing until it is put into a Tween.
struct Motion {
    using Apply = std::function<void(float progress)>;

    float duration = 0;
    Ease ease = DefaultEase;
    // Called when the motion's turn comes, which is when it reads the value that it starts from.
    std::function<Apply()> begin;
    // What the motion changes, if that can go before the tween's owner: the motion is skipped once it has.
    Lifeline target;
};

// From whatever `get` gives when the motion begins.
template <class Get, class Set, class T>
Motion AnimateTo(Get get, Set set, T to, float seconds, Ease ease = DefaultEase, Lifeline target = {}) {
    const auto begin = [=]() -> Motion::Apply {
        return [=, from = T(get())](float progress) { set(progress == 1 ? to : T(Lerp(from, to, progress))); };
    };
    return {seconds, ease, begin, std::move(target)};
}

template <class T, class Set>
Motion Animate(T from, T to, float seconds, Set set, Ease ease = DefaultEase) {
    return AnimateTo([from] { return from; }, set, to, seconds, ease);
}

Motion MoveTo(Ref<SceneObject> node, Vector3 position, float seconds, Ease ease = DefaultEase);
Motion LocalMoveTo(Ref<SceneObject> node, Vector3 position, float seconds, Ease ease = DefaultEase);
Motion ScaleTo(Ref<SceneObject> node, Vector3 scale, float seconds, Ease ease = DefaultEase);
Motion ScaleTo(Ref<SceneObject> node, float scale, float seconds, Ease ease = DefaultEase);
// Local Euler angles, taken as they stand: 1080 degrees are three turns.
Motion RotateTo(Ref<SceneObject> node, Vector3 degrees, float seconds, Ease ease = DefaultEase);
// Swells by `amount` and swings back to the scale it had, `vibrato` times.
Motion PunchScale(Ref<SceneObject> node, float amount, float seconds, int vibrato = 1);

// A handle: copies stand for the same tween, and dropping them all does not stop it. A default-made one is inactive.
class Tween {
public:
    Tween() = default;
    // It first advances in the coming Animation phase, in game time.
    explicit Tween(const Object* owner);
    Tween(const Object* owner, Motion motion);

    // After everything so far.
    Tween& Append(Motion motion);
    // Together with what was appended last.
    Tween& Join(Motion motion);
    Tween& Insert(float time, Motion motion);
    Tween& Wait(float seconds);
    Tween& Call(Action callback);
    Tween& CallAt(float time, Action callback);

    // Repeats until killed, each round from the values that the first one began with.
    Tween& Loop();
    Tween& RealTime();
    // Runs at the end, when the tween is already inactive; not after Kill.
    Tween& OnComplete(Action callback);

    bool IsActive() const;
    // Stops where it is.
    void Kill();
    static void KillAll();
    // Jumps to the end now: motions reach their targets and the outstanding callbacks run, in order.
    void Complete();

private:
    class Timeline;
    struct Player;

    std::shared_ptr<Timeline> _timeline;
};

}  // namespace platform
