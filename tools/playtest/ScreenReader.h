// What a player would see on the screen, as data.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace playtest {

using namespace platform;

// A view of the UI manager, or any other canvas: the loading screen, an overlay of the SDK, the markers in the world.
struct ViewOnScreen {
    // By its name or its class's.
    bool IsCalled(std::string_view wanted) const { return wanted == name || wanted == className; }

    std::string name;
    std::vector<std::string> texts;
    std::vector<std::string> buttons;
    DESCRIBE(ViewOnScreen, (), name, texts, buttons)

    std::string className;
    // None for the markers in the world, which are listed together as "World".
    Ref<SceneObject> root;
    std::vector<Ref<SceneObject>> buttonNodes;
};

// From bottom to top. An open view is listed even when nothing of it shows.
std::vector<ViewOnScreen> ReadScreen();

// The same in a few lines, for failure messages.
std::string DescribeScreen();

}  // namespace playtest
