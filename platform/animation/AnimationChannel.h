// A property of a node that clips can drive. Position, Rotation, Scale and Active are built in; others register.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace platform {

class SceneObject;

struct AnimationChannel {
    // The name is that of the channel's tracks in markup.
    static void Register(const std::string& name, AnimationChannel channel);
    // Null when there is none of that name.
    static const AnimationChannel* Find(const std::string& name);

    // What the node has before a clip takes hold of it: its rest value.
    std::function<Vector4(SceneObject&)> read;
    std::function<void(SceneObject&, Vector4 rest, Vector4 value)> write;
    // For a channel whose tracks are relative to the rest value, the one that changes nothing.
    std::optional<Vector4> neutral;
    // Jumps from key to key and is never blended.
    bool stepped = false;
};

}  // namespace platform
