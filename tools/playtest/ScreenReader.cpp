/*
 * Turns what the canvases draw into a list of views, each with the words and buttons that a player
 * could make out. ReadScreen starts from the views that the UI manager shows, then goes through
 * the visible canvas entries, finds the view of each with RootOf and files its text or button
 * there with Note. DescribeScreen puts the same list into words. Nothing is kept between calls, so
 * a result only holds for the moment at which it was read.
 */
#include "tools/playtest/ScreenReader.h"

#include <fmt/ranges.h>

#include "framework/ui/UIController.h"
#include "framework/ui/UIManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace playtest {
namespace {

using framework::UIController;
using framework::UIManager;

constexpr const char* WorldName = "World";

// The class name is that of the controller's real type, not of the UIController base. Without a
// controller it stays empty, which is how ReadScreen later tells a bare canvas.
ViewOnScreen ViewAt(SceneObject& root, std::string name) {
    const UIController* controller = root.FindComponent<UIController>();
    return {.name = std::move(name), .className = controller ? TypeName(typeid(*controller)) : "", .root = &root};
}

std::vector<ViewOnScreen> ManagedViews() {
    std::vector<ViewOnScreen> views;
    if (const Ref<UIManager> manager = Scene::FindComponent<UIManager>()) {
        for (const auto& [name, controller] : manager->ShownViews()) {
            if (controller && controller->Node().ActiveInHierarchy()) views.push_back(ViewAt(controller->Node(), name));
        }
    }
    return views;
}

Ref<SceneObject> RootOf(const Canvas::Entry& entry) {
    // All world-space entries share the null root, so that ReadScreen gathers them in a single
    // view.
    if (entry.root->worldSpace) return nullptr;
    const Ref<UIController> controller = entry.element->Node().GetComponentInParent<UIController>();
    return controller ? &controller->Node() : &entry.root->Node();
}

void Note(const Canvas::Entry& entry, ViewOnScreen& view) {
    if (const auto* text = dynamic_cast<const Text*>(entry.element); text && text->color.a > 0) {
        if (std::string words = text->PlainText(); !words.empty()) view.texts.push_back(std::move(words));
    }
    SceneObject& node = entry.element->Node();
    // The search for a handler must end at this very node. An image inside a button leads to the
    // button's node instead and is not listed as a button of its own.
    const bool isButton =
        entry.state.takesPointer && entry.element->IsPointerTarget() && EventSystem::FindPointerHandler(&node) == &node;
    // Compared by node and not by name: a button drawn by several elements is listed once, while
    // two buttons of the same name are both listed.
    if (isButton && std::ranges::count(view.buttonNodes, &node, &Ref<SceneObject>::Get) == 0) {
        view.buttons.push_back(node.Name());
        view.buttonNodes.emplace_back(&node);
    }
}

}  // namespace

std::vector<ViewOnScreen> ReadScreen() {
    std::vector<ViewOnScreen> unseen = ManagedViews();
    std::vector<ViewOnScreen> views;
    for (const Canvas::Entry& entry : Canvas::CollectAll()) {
        if (!entry.IsVisible()) continue;
        const Ref<SceneObject> root = RootOf(entry);
        auto view = std::ranges::find(views, root, &ViewOnScreen::root);
        // The first visible entry of a root decides the place of its view, so views come out in
        // the order in which the canvases are collected.
        if (view == views.end()) {
            const auto managed = std::ranges::find(unseen, root, &ViewOnScreen::root);
            if (managed == unseen.end()) {
                views.push_back(root ? ViewAt(*root, root->Name()) : ViewOnScreen{.name = WorldName});
            } else {
                views.push_back(std::move(*managed));
                unseen.erase(managed);
            }
            // The push_back may have moved the vector's storage, so the iterator has to be taken
            // anew.
            view = views.end() - 1;
        }
        Note(entry, *view);
    }
    // A bare canvas with nothing to read or press, such as the one that all views hang under, is not worth a mention.
    std::erase_if(views, [](const ViewOnScreen& view) {
        return view.className.empty() && view.texts.empty() && view.buttons.empty();
    });
    // What is left in `unseen` had no visible entry. It goes to the front, which is the bottom of
    // the screen.
    views.insert(views.begin(), unseen.begin(), unseen.end());
    return views;
}

std::string DescribeScreen() {
    std::string description = "On the screen, from the top down:";
    const std::vector<ViewOnScreen> views = ReadScreen();
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        description +=
            fmt::format("\n  {}: buttons [{}], texts {}", view->name, fmt::join(view->buttons, " "), view->texts);
    return views.empty() ? "Nothing is on the screen." : description;
}

}  // namespace playtest
