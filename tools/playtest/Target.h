// Something to tap: finding it by name, bringing it into view and telling whether a finger would reach it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace playtest {

using namespace platform;

class Target {
public:
    // The active objects that a name stands for, those of the topmost view first, and in the order of the tree.
    //
    //   close_btn             a node's name
    //   Option/close_btn      below another node, or a view, at any depth
    //   row[2]/buy_btn        below the second "row"
    //   text:Upgrade          a label that contains these words
    static std::vector<Target> FindAll(std::string_view name);

    explicit Target(Ref<SceneObject> node) : _node(std::move(node)) {}

    SceneObject& Node() const { return *_node; }
    // In screen pixels.
    Vector2 Center() const;
    // What keeps a tap at its centre from reaching it; none when it is clear.
    std::optional<std::string> Obstacle() const;
    // Scrolls the lists that hold it, or starts the camera towards it, where a player could. True when the
    // camera is now on its way.
    bool Reveal() const;

private:
    bool IsOnScreenCanvas() const;
    Vector3 WorldCenter() const;

    Ref<SceneObject> _node;
};

}  // namespace playtest
