/*
 * Finds scene objects by a path of names and tells whether a tap at their centre would arrive.
 * FindAll starts at the scene's root and lets Below narrow the set one step at a time, with the
 * views from ReadScreen to match view names and to put the topmost view first. For an object so
 * found, Obstacle casts at the point that Center gives and names what is in the way. Reveal
 * scrolls lists or sends the camera off, after which Center and Obstacle have to be asked again.
 */
#include "tools/playtest/Target.h"

#include "framework/camera/CameraController.h"
#include "framework/entry/TnFrameworkEntry.h"
#include "framework/input/InputEventDispatcher.h"
#include "game/shell/widgets/CustomInputManager.h"
#include "platform/core/Parse.h"
#include "platform/scene/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "tools/playtest/ScreenReader.h"

namespace playtest {
namespace {

using Nodes = std::vector<SceneObject*>;

constexpr std::string_view TextPrefix = "text:";

// A view's name or class name matches only at the view's root node, so a step can stand for a view
// whose node is called something else.
bool Matches(SceneObject& node, std::string_view step, const std::vector<ViewOnScreen>& views) {
    if (step.starts_with(TextPrefix)) {
        const Text* label = node.FindComponent<Text>();
        return label && label->PlainText().find(step.substr(TextPrefix.size())) != std::string::npos;
    }
    return node.Name() == step || std::ranges::any_of(views, [&](const ViewOnScreen& view) {
               return view.root == &node && view.IsCalled(step);
           });
}

// Takes the first step off a path. A label's words may hold slashes, so they run to the end.
std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.starts_with(TextPrefix) ? path : path.substr(0, path.find('/'));
    // "row[2]/buy_btn" gives "row[2]" and leaves "buy_btn": the 1 added is for the slash. The last
    // step has no slash, and the minimum keeps the cut within the text.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

// Takes "[n]" off the end of a step.
std::optional<std::size_t> TakeOrdinal(std::string_view& step) {
    const auto bracket = step.rfind('[');
    if (!step.ends_with(']') || bracket == step.npos) return std::nullopt;
    // For "row[2]" the size is 6 and the bracket is at 3, so 6 - 3 - 2 = 1 character is parsed. If
    // it is no number, the step stays whole and the brackets count as part of the name.
    const auto ordinal = TryParseNumber<std::size_t>(step.substr(bracket + 1, step.size() - bracket - 2));
    if (ordinal) step = step.substr(0, bracket);
    return ordinal;
}

Nodes Below(const Nodes& scopes, std::string_view step, const std::vector<ViewOnScreen>& views) {
    const auto ordinal = TakeOrdinal(step);
    Nodes found;
    for (SceneObject* scope : scopes) {
        scope->ForEachInTree(Include::ActiveOnly, [&](SceneObject& node) {
            // The scope itself is left out, so every step leads deeper into the tree. Scopes may
            // lie inside one another and reach the same node twice, hence the count.
            if (&node != scope && Matches(node, step, views) && std::ranges::count(found, &node) == 0)
                found.push_back(&node);
        });
    }
    // Sorts by the distance of a node's view from the top: with three views, 0 is the topmost, 2
    // the lowest and 3 stands for a node in none of them. The sort must be stable to keep the
    // order of the tree within a view.
    std::ranges::stable_sort(found, {}, [&](const SceneObject* node) {
        const auto holds = [node](const ViewOnScreen& view) { return view.root && node->IsChildOf(*view.root); };
        return std::find_if(views.rbegin(), views.rend(), holds) - views.rbegin();
    });
    if (!ordinal) return found;
    // Ordinals count from 1, after the sort and across all scopes together. One that is 0 or too
    // high finds nothing.
    return *ordinal >= 1 && *ordinal <= found.size() ? Nodes{found[*ordinal - 1]} : Nodes{};
}

// The tutorial's mask covers the whole screen and hands taps on to one thing beneath it.
Ref<SceneObject> Receiver(const std::vector<PointerHit>& hits) {
    // Needs at least one hit; Obstacle has dealt with an empty list before it calls this.
    const Ref<SceneObject> front = hits.front().node;
    const Ref<SceneObject> handler = EventSystem::FindPointerHandler(front);
    const auto* mask = handler ? handler->FindComponent<game::CustomInputManager>() : nullptr;
    const Ref<SceneObject> target = mask ? mask->Target() : nullptr;
    const auto isOnTarget = [&](const PointerHit& hit) { return hit.node->IsChildOf(*target); };
    // The target only counts if it lies under the point as well. Otherwise the front node stays
    // the receiver, and Obstacle reports it as the cover.
    return target && std::ranges::any_of(hits, isOnTarget) ? target : front;
}

}  // namespace

std::vector<Target> Target::FindAll(std::string_view name) {
    const std::vector<ViewOnScreen> views = ReadScreen();
    Nodes nodes{&Scene::Root()};
    do {
        nodes = Below(nodes, TakeStep(name), views);
    } while (!name.empty());
    return {nodes.begin(), nodes.end()};
}

// Looks past the nearest canvas, because that one may be nested in a world-space canvas further
// up. A node under no canvas at all is not on the screen's canvas either.
bool Target::IsOnScreenCanvas() const {
    const Ref<Canvas> canvas = _node->GetComponentInParent<Canvas>();
    for (Ref<SceneObject> node = canvas ? &canvas->Node() : nullptr; node; node = node->Parent()) {
        if (const Canvas* above = node->FindComponent<Canvas>(); above && above->worldSpace) return false;
    }
    return static_cast<bool>(canvas);
}

Vector3 Target::WorldCenter() const {
    const Ref<BoxCollider> collider = _node->GetComponentInChildren<BoxCollider>();
    return collider ? collider->WorldCenter() : _node->Position();
}

Vector2 Target::Center() const {
    const RectTransform* rectangle = _node->FindComponent<RectTransform>();
    if (rectangle && _node->GetComponentInParent<Canvas>()) return rectangle->ScreenRect().Center();
    // An object of the world is projected through the first camera that sees its layer.
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->Sees(_node->Layer())) return camera->WorldToScreenPoint(WorldCenter());
    }
    // Outside the screen on purpose, so that Obstacle answers "is off the screen" for what no
    // camera sees.
    return Vector2(-1);
}

std::optional<std::string> Target::Obstacle() const {
    const Vector2 point = Center();
    if (!Rect{{0, 0}, Screen::Size()}.Contains(point)) return "is off the screen";
    const std::vector<PointerHit> hits = EventSystem::RaycastAll(point);
    if (hits.empty()) return "takes no taps";

    const Ref<SceneObject> receiver = Receiver(hits);
    if (receiver->IsChildOf(*_node)) return std::nullopt;
    // A label or an icon is tapped through the button that it is on.
    const Ref<SceneObject> handler = EventSystem::FindPointerHandler(_node);
    // If both lead to the same handler, the tap ends up where a tap on the node itself would.
    if (handler && handler != _node && handler == EventSystem::FindPointerHandler(receiver)) return std::nullopt;
    return fmt::format("is covered by {}", receiver->Path());
}

bool Target::Reveal() const {
    if (const RectTransform* rectangle = _node->FindComponent<RectTransform>()) {
        for (Ref<SceneObject> node = _node->Parent(); node; node = node->Parent()) {
            // Goes on to the outermost list, as a row may sit in a list within another list.
            if (ScrollView* list = node->FindComponent<ScrollView>()) list->Reveal(*rectangle);
        }
    }
    // The camera is no help to something on the screen's canvas, and it is left alone while UI
    // lies over the middle of the screen.
    if (IsOnScreenCanvas() || EventSystem::IsOverUI(Screen::Size() / 2.0f)) return false;
    const auto camera = Scene::FindComponent<framework::CameraController>();
    if (!camera || framework::Entry().InputEventDispatcher().IsGuiding()) return false;
    const Vector3 sight = camera->Node().Forward();
    // Follows the line of sight through the object to the ground at height 0, so that looking at
    // that point puts the object in the middle. For a centre of (0, 2, 0) and a sight along (0,
    // -1, 1), the factor is -2 and the point (0, 0, 2). This needs a camera that is tilted, as
    // sight.y is the divisor.
    const Vector3 groundBehind = WorldCenter() - sight * (WorldCenter().y / sight.y);
    // The present size is passed on, so that only the place is asked to change and not the zoom.
    camera->SwitchShots(groundBehind, camera->Node().GetComponent<Camera>()->orthographicSize);
    return true;
}

}  // namespace playtest
