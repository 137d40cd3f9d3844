// The states an Animator can be in and the conditions that choose between them. The markup is in docs/content.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace platform {

struct AnimatorController : AssetBase {
    // A flag is a parameter that is 0 or 1, so every condition is a comparison.
    struct Condition {
        bool Holds(float value) const { return above ? value > limit : value < limit; }

        std::size_t parameter = 0;
        bool above = true;
        float limit = 0.5f;
    };

    struct State {
        std::string name;
        Asset<AnimationClip> clip;
        // For each track of the clip, its place in `targets`.
        std::vector<std::size_t> targets;
        std::vector<Condition> when;
        std::vector<const State*> from;
        std::optional<std::size_t> trigger;
        const State* next = nullptr;
        float speed = 1;
        std::optional<std::size_t> speedBy;
        std::string event;
    };

    struct Layer {
        const State* Find(std::string_view name) const;

        std::vector<State> states;
        // Where the layer is while no condition holds. Without one it drives nothing then.
        const State* fallback = nullptr;
    };

    // One channel of one node.
    struct Target {
        bool operator==(const Target&) const = default;

        std::string node;
        const AnimationChannel* channel = nullptr;
    };

    explicit AnimatorController(const Element& declaration);
    AnimatorController(const AnimatorController&) = delete;

    std::vector<Layer> layers;
    std::vector<std::string> parameters;
    std::vector<Target> targets;
    // Seconds over which the pose follows a change of state.
    float blend = 0;
    bool realTime = false;

private:
    void ReadLayer(const std::vector<Element>& states);
    State ReadState(const Element& element);
    Condition ReadCondition(std::string_view text, const Element& element);
};

}  // namespace platform
