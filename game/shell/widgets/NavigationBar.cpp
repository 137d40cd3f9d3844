#include "game/shell/widgets/NavigationBar.h"

#include "framework/input/InputEventDispatcher.h"
#include "platform/ui/Button.h"

namespace game {

namespace {

constexpr float JumpSeconds = 0.25f;

}  // namespace

void NavigationBar::Awake() {
    for (const Ref<Button>& button : Node().GetComponentsInChildren<Button>())
        button->Clicked.Add({this, [this, name = button->Node().Name()] { OnClick(name); }});
    // The event does no work; posting it lets the tutorial notice the tap.
    InputEventDispatcher& dispatcher = Entry().InputEventDispatcher();
    dispatcher.RemoveInputEvent<NavigationBar>(Events::Click);
    dispatcher.AddInputEvent<NavigationBar>(Events::Click, {this, [] {}});
}

void NavigationBar::OnClick(const std::string& buttonName) {
    _clickCallback(buttonName, JumpSeconds);
    Entry().InputEventDispatcher().FireInputEvent(*this, Events::Click);
}

}  // namespace game
