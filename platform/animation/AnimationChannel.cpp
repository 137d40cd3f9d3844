/*
 * Keeps the table of channels by name, with four built-in ones entered by its constructor. A
 * channel reads a node's rest value and later writes that rest combined with an animated value, so
 * tracks can be relative to wherever the node stood.
 */
#include "platform/animation/AnimationChannel.h"

#include <map>

#include "platform/core/Static.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

struct Channels {
    Channels() {
        byName["Position"] = {
            .read = [](SceneObject& node) { return Vector4(node.LocalPosition(), 0); },
            .write = [](SceneObject& node, Vector4 rest, Vector4 offset) { node.SetLocalPosition(rest + offset); },
            .neutral = Vector4(0)};
        byName["Rotation"] = {
            .read =
                [](SceneObject& node) {
                    const Quaternion& rest = node.LocalRotation();
                    return Vector4(rest.x, rest.y, rest.z, rest.w);
                },
            .write =
                [](SceneObject& node, Vector4 rest, Vector4 degrees) {
                    // The vector holds x, y, z, w while the constructor takes w first. Zero
                    // degrees leave the rest rotation unchanged.
                    node.SetLocalRotation(Quaternion(rest.w, rest.x, rest.y, rest.z) * Euler(degrees));
                },
            .neutral = Vector4(0)};
        byName["Scale"] = {
            .read = [](SceneObject& node) { return Vector4(node.LocalScale(), 1); },
            .write = [](SceneObject& node, Vector4 rest, Vector4 factor) { node.SetLocalScale(rest * factor); },
            .neutral = Vector4(1)};
        // There is no neutral value, so a released node returns to the active state that was read
        // as its rest.
        byName["Active"] = {.read = [](SceneObject& node) { return Vector4(node.ActiveSelf()); },
                            .write = [](SceneObject& node, Vector4, Vector4 on) { node.SetActive(on.x > 0); },
                            .stepped = true};
    }

    std::map<std::string, AnimationChannel> byName;
};

}  // namespace

void AnimationChannel::Register(const std::string& name, AnimationChannel channel) {
    // A name already in the table is overwritten in place, so pointers from Find stay valid and
    // see the new channel.
    Static<Channels>().byName[name] = std::move(channel);
}

const AnimationChannel* AnimationChannel::Find(const std::string& name) {
    const auto& channels = Static<Channels>().byName;
    const auto found = channels.find(name);
    return found == channels.end() ? nullptr : &found->second;
}

}  // namespace platform
