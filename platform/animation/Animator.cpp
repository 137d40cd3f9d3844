/*
 * Runs animator controllers in two stages. Each animation frame Step lets changed parameters
 * choose a state per layer, advances the playing states and gathers end events; Pose then samples
 * the clips and writes the result through the channels. Culled animators skip the second stage
 * until PoseVisible finds them in view. Bindings run parallel to the controller's targets, and
 * inputs to its parameters, so both are rebuilt whenever the controller changes.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/RefList.h"
#include "platform/core/Static.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

// What lies under another animator is that one's: a carried pet has a head of its own.
SceneObject* FindAnimated(SceneObject& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        // The name is tested before the animator, so a child with its own animator can still be a
        // target; just its descendants are out of bounds.
        if (child.Name() == name) return &child;
        if (child.FindComponent<Animator>()) continue;
        if (SceneObject* found = FindAnimated(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

struct Animator::System : Object {
    System() { Application::Subscribe(FramePhase::Animation, {this, &System::Step}); }

    void Step() {
        animators.ForEach([](Animator& animator) {
            if (animator.IsActiveAndEnabled() && animator._controller) Guard([&] { animator.Step(); });
        });
    }

    RefList<Animator> animators;
};

void Animator::PoseVisible(const std::function<bool(Vector3)>& isInView) {
    Static<System>().animators.ForEach([&](Animator& animator) {
        // Time has already advanced in Step, so this merely catches the pose up, and Pose returns
        // at once if nothing changed.
        if (!animator.culled || !animator.IsActiveAndEnabled() || !animator._controller) return;
        if (isInView(animator.Node().Position())) Guard([&] { animator.Pose(); });
    });
}

void Animator::Awake() {
    Static<System>().animators.Add(this);
    // The controller set by markup goes through the same path as a later change, which sets up its
    // inputs and layers.
    SetController(std::exchange(_controller, nullptr));
}

void Animator::OnDisable() { Rewind(); }

void Animator::SetController(Asset<AnimatorController> controller) {
    // Must run while the old controller is still in place, since its targets supply the channels.
    // With no sample and full weight, Show writes the rest pose and lets go of the node.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        _bindings[i].sampled.reset();
        Show(_bindings[i], *_controller->targets[i].channel, 1);
    }
    _bindings.clear();
    _inputs.clear();
    _controller = std::move(controller);
    if (_controller) {
        // Creates a missing parameter with value 0. Map entries keep their addresses when others
        // are added, and none are erased, so these pointers stay good.
        for (const std::string& name : _controller->parameters) _inputs.push_back(&_parameters[name]);
    }
    Rewind();
}

void Animator::Rewind() {
    _layers.assign(_controller ? _controller->layers.size() : 0, {});
    _blendLeft = 0;
    // The next step then chooses states anew, even if no parameter was set in the meantime.
    _parametersChanged = _poseStale = true;
}

void Animator::Set(std::string_view name, Kind kind, float value) {
    auto found = _parameters.find(name);
    if (found == _parameters.end()) found = _parameters.emplace(name, Parameter()).first;
    found->second = {kind, value};
    _parametersChanged = true;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second.value;
}

void Animator::ClearBools() {
    for (auto& [name, parameter] : _parameters) {
        if (parameter.kind == Kind::Bool) parameter.value = 0;
    }
    _parametersChanged = true;
}

void Animator::Play(std::string_view state) {
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        if (const State* found = _controller->layers[i].Find(state)) {
            // Records the current choice first. Otherwise the next step could take an earlier
            // parameter change for a new one and replace the state just started.
            _layers[i].chosen = Choose(_controller->layers[i], _layers[i].chosen);
            return Enter(_layers[i], found);
        }
    }
    throw Error("The animator of {} has no state \"{}\"", Node().Path(), state);
}

bool Animator::HasState(std::string_view name) const { return _controller && _controller->layers.front().Find(name); }

std::string_view Animator::StateName() const {
    return !_layers.empty() && _layers.front().playing ? _layers.front().playing->name : std::string_view();
}

float Animator::NormalizedTime() const {
    if (_layers.empty() || !_layers.front().playing) return 0;
    const float length = _layers.front().playing->clip->length;
    // A clip without length counts as fully played.
    return length > 0 ? static_cast<float>(_layers.front().time / length) : 1;
}

bool Animator::Holds(const State& state) const {
    return std::ranges::all_of(state.when,
                               [&](const auto& term) { return term.Holds(_inputs[term.parameter]->value); });
}

const Animator::State* Animator::Choose(const AnimatorController::Layer& layer, const State* before) const {
    // The first match in declared order wins, so order is priority. A state with `from` can be
    // entered just from those states, but may keep itself chosen once it is.
    for (const State& state : layer.states) {
        if (state.when.empty() || state.trigger || !Holds(state)) continue;
        if (state.from.empty() || &state == before || std::ranges::count(state.from, before)) return &state;
    }
    return layer.fallback;
}

void Animator::Enter(Playback& playback, const State* state) {
    // The very first pose has nothing to blend from.
    if (!_bindings.empty()) _blendLeft = _controller->blend;
    // Blending starts from what is on show, so a change in mid-blend causes no jump. The blend
    // time is shared by all layers.
    for (Binding& binding : _bindings) binding.blendFrom = binding.shown;
    // Restarts the time and clears `ended`, but keeps the parameters' choice to return to.
    playback = {playback.chosen, state};
    _poseStale = true;
}

void Animator::FollowParameters() {
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const AnimatorController::Layer& layer = _controller->layers[i];
        Playback& playback = _layers[i];
        const State* chosen = Choose(layer, playback.chosen);
        // A triggered state differs from the chosen one by nature, so its own conditions must be
        // checked separately to end it early.
        const bool cutShort = playback.playing && playback.playing->trigger && !Holds(*playback.playing);
        if (std::exchange(playback.chosen, chosen) != chosen || cutShort) Enter(playback, chosen);

        const auto triggered = std::ranges::find_if(layer.states, [&](const State& state) {
            return state.trigger && _inputs[*state.trigger]->value != 0 && Holds(state);
        });
        // Comes after the normal choice and so overrides it, while `chosen` still says where to go
        // afterwards.
        if (triggered != layer.states.end()) Enter(playback, &*triggered);
    }
    // Triggers are cleared after every layer has seen them, so one trigger can start states in
    // several layers.
    for (auto& [name, parameter] : _parameters) {
        if (parameter.kind == Kind::Trigger) parameter.value = 0;
    }
}

void Animator::Step() {
    // A frame that follows an absence must not swallow an animation that has only just been asked for.
    const float delta =
        _controller->realTime ? std::min(Clock::UnscaledDeltaTime(), Clock::MaximumDeltaTime) : Clock::DeltaTime();
    if (std::exchange(_parametersChanged, false)) FollowParameters();
    if (_blendLeft > 0) {
        _blendLeft -= delta;
        _poseStale = true;
    }

    std::vector<std::string> events;
    for (Playback& playback : _layers) {
        const State* state = playback.playing;
        if (!state) continue;
        // Time runs on after the end, which lets NormalizedTime pass 1 while the pose stays at the
        // last frame.
        playback.time += delta * state->speed * (state->speedBy ? _inputs[*state->speedBy]->value : 1);
        if (playback.ended) continue;
        _poseStale = true;
        if (state->clip->loop || playback.time < state->clip->length) continue;
        playback.ended = true;
        // Noted before Enter replaces the playing state.
        events.push_back(state->event);
        // A triggered state without `next` gives way to what the parameters ask for. Other states
        // without `next` hold their final pose.
        if (state->next || state->trigger) Enter(playback, state->next ? state->next : playback.chosen);
    }
    if (!culled) Pose();

    // Last, since a listener may swap the controller or destroy the animator.
    for (const std::string& event : events) {
        if (IsAlive()) Ended(event);
    }
}

void Animator::Bind() {
    for (const AnimatorController::Target& target : _controller->targets) {
        // A name that is not found leaves an empty node, which keeps the indices aligned and is
        // skipped when posing.
        _bindings.push_back({.node = target.node.empty() ? &Node() : FindAnimated(Node(), target.node)});
    }
    _blendLeft = 0;
}

void Animator::Pose() {
    if (!std::exchange(_poseStale, false)) return;
    // Binding waits for the first pose and drops any blend, as nothing has been shown yet.
    if (_bindings.empty()) Bind();

    for (Binding& binding : _bindings) binding.sampled.reset();
    for (const Playback& playback : _layers) {
        if (!playback.playing) continue;
        const AnimationClip& clip = *playback.playing->clip;
        const auto time =
            static_cast<float>(clip.loop && clip.length > 0 ? std::fmod(playback.time, clip.length)
                                                            : std::min<double>(playback.time, clip.length));
        for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
            Binding& binding = _bindings[playback.playing->targets[i]];
            // Layers are sampled in order, so a later one replaces an earlier one on the same
            // target.
            if (binding.node) binding.sampled = clip.tracks[i].Sample(time, clip.length);
        }
    }

    // With a blend of 0.2 s and 0.05 s left, the new pose weighs 0.75.
    const float weight = _blendLeft > 0 ? 1 - _blendLeft / _controller->blend : 1;
    for (std::size_t i = 0; i < _bindings.size(); ++i) Show(_bindings[i], *_controller->targets[i].channel, weight);
}

// The rest value is read each time a clip takes hold, so code is free to move a node between animations.
void Animator::Show(Binding& binding, const AnimationChannel& channel, float weight) {
    if (!binding.node || (!binding.held && !binding.sampled)) return;
    // Read just when no clip holds the node; later its value would already include the animation
    // and the offset would pile up.
    if (!binding.held) binding.rest = channel.read(*binding.node);
    const Vector4 unchanged = channel.neutral.value_or(binding.rest);
    if (!binding.held) binding.blendFrom = unchanged;

    const Vector4 wanted = binding.sampled.value_or(unchanged);
    const bool blending = weight < 1 && !channel.stepped;
    binding.shown = blending ? Lerp(binding.blendFrom, wanted, weight) : wanted;
    // A node that no clip drives any more stays held until its blend is over. The last write, at
    // full weight, puts it back at rest.
    binding.held = binding.sampled || blending;
    channel.write(*binding.node, binding.rest, binding.shown);
}

}  // namespace platform
