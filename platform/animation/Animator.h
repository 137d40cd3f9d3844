// Plays a controller on the nodes below it. States and their end events advance every frame; the pose does too, unless
// the animator is `culled`: then it is worked out only for a frame that is drawn with the animator in view.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"

namespace platform {

class Animator : public Component {
public:
    // How far from its root an animated model may show, which decides whether its root is in view.
    static constexpr float Reach = 4;
    // For the renderer, before it draws the world: poses the culled animators whose world position is in view.
    static void PoseVisible(const std::function<bool(Vector3)>& isInView);

    const Asset<AnimatorController>& Controller() const { return _controller; }
    // Returns the nodes to their rest pose and starts afresh; parameters keep their values. Null stops the animator.
    void SetController(Asset<AnimatorController> controller);

    // Parameters need no declaration: one that the controller does not use is kept and has no effect.
    void SetBool(std::string_view name, bool value) { Set(name, Kind::Bool, value); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value) { Set(name, Kind::Float, value); }
    float GetFloat(std::string_view name) const;
    // Lasts until the animator's next step.
    void SetTrigger(std::string_view name) { Set(name, Kind::Trigger, 1); }
    void ClearBools();

    // Starts that state from its beginning. It stays until the parameters choose differently. Throws if there is none.
    void Play(std::string_view state);

    // These speak of the first layer.
    bool HasState(std::string_view name) const;
    std::string_view StateName() const;
    // Lengths of its clip that the current state has played: above 1 once it has ended or looped.
    float NormalizedTime() const;

    // A state that does not loop has reached its end. It passes the state's `event`, or else its name.
    Signal<const std::string&> Ended;
    bool culled = false;

protected:
    void Awake() override;
    // Switching an animator off and on starts it afresh.
    void OnDisable() override;

private:
    using State = AnimatorController::State;
    struct System;
    enum class Kind { Bool, Float, Trigger };

    struct Parameter {
        Kind kind = Kind::Bool;
        float value = 0;
    };

    struct Playback {
        const State* chosen = nullptr;  // what the parameters ask for
        const State* playing = nullptr;
        double time = 0;
        bool ended = false;
    };

    // One of the controller's targets, found in this tree.
    struct Binding {
        Ref<SceneObject> node;
        bool held = false;  // a clip has moved it from `rest`
        Vector4 rest{0};
        Vector4 shown{0};
        Vector4 blendFrom{0};
        std::optional<Vector4> sampled;
    };

    void Set(std::string_view name, Kind kind, float value);
    bool Holds(const State& state) const;
    const State* Choose(const AnimatorController::Layer& layer, const State* before) const;
    void Enter(Playback& playback, const State* state);
    void FollowParameters();
    void Step();
    void Bind();
    void Pose();
    void Show(Binding& binding, const AnimationChannel& channel, float weight);
    void Rewind();

    Asset<AnimatorController> _controller;
    std::map<std::string, Parameter, std::less<>> _parameters;
    // The controller's parameters, in its order.
    std::vector<Parameter*> _inputs;
    std::vector<Playback> _layers;
    std::vector<Binding> _bindings;
    float _blendLeft = 0;
    bool _parametersChanged = true;
    bool _poseStale = true;

    DESCRIBE(Animator, (), _controller, culled)
};

}  // namespace platform
