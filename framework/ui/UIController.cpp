/*
 * Wires a view when it shows and unhooks its buttons when it closes. Clicks arrive in
 * OnClickEvent, from where a view can use Route or Post to pass an event to the input dispatcher.
 * ExitView starts the close animation and waits on _closeDone, which OnCloseDone sets when the
 * animation listener reports the end.
 */
#include "framework/ui/UIController.h"

#include "framework/audio/AudioManager.h"
#include "framework/input/InputEventDispatcher.h"
#include "framework/log/GameLog.h"
#include "framework/ui/widgets/ButtonObject.h"
#include "framework/ui/widgets/CloseImage.h"
#include "framework/ui/widgets/UIAnimationListener.h"
#include "framework/util/FrameworkConst.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace framework {

Task<bool> UIController::OnInitNode(UIAssetBlock&) { co_return true; }

void UIController::OnShow() {
    // Without this reset, a view shown a second time would leave ExitView at once, before its
    // animation has played.
    _closeDone = false;
    // Inactive buttons are included, so one that is switched on later already answers clicks.
    _buttons = Node().GetComponentsInChildren<ButtonObject>(Include::Inactive);
    for (const Ref<ButtonObject>& button : _buttons) {
        // The name is read at the click, so a button renamed after the show reports its new name.
        button->AddListener({this, [this, button] { OnClickEvent(button->Node().Name()); }});
    }

    _animationListener = Node().GetComponentInChildren<UIAnimationListener>();
    // The show ends here without a listener: no sound and no close image. ExitView then finds no
    // animator and does not wait.
    if (!_animationListener) return GameLog::Error("Not found animationListener in {0}", Node().Name());
    _animationListener->AddAnimationListener({{this, &UIController::OnShowDone}, {this, &UIController::OnCloseDone}});

    PlayViewSound("ui_appear");
    if (const auto closeImage = Node().GetComponentInChildren<CloseImage>()) {
        closeImage->SetClickEvent({this, &UIController::OnCloseView});
    }
}

void UIController::OnClose() {
    PlayViewSound("ui_disappear");
    for (const Ref<ButtonObject>& button : _buttons) {
        // A button may have been destroyed since OnShow collected it.
        if (button) button->RemoveListener();
    }
}

Task<> UIController::ExitView() {
    const Ref<Animator> animator = _animationListener ? Ref<Animator>(_animationListener->Target) : nullptr;
    if (animator) animator->SetBool("exit", true);
    // An animation that is not running never ends.
    co_await WaitUntil([this, animator] { return _closeDone || !animator || !animator->IsActiveAndEnabled(); });
    // Covers the exits where no animation reported its end.
    _closeDone = true;
}

void UIController::OnEscape() {
    if (Entry().InputEventDispatcher().Notthing()) OnCloseView();
}

bool UIController::Post(EventID event, Payload payload, bool special) const {
    return Entry().InputEventDispatcher().FireInputEvent(*this, event, std::move(payload), special);
}

bool UIController::Route(std::string_view buttonName, std::initializer_list<ButtonEvent> events) const {
    const auto row = std::ranges::find(events, buttonName, &ButtonEvent::button);
    if (row != events.end()) Post(row->event, row->payload);
    // True means only that a row matched. The answer of Post is dropped, so it does not tell
    // whether the event was accepted.
    return row != events.end();
}

int UIController::GetOrder() const { return Node().GetComponent<Canvas>()->sortingOrder; }

Ref<SceneObject> UIController::GetChildNode(std::string path) const {
    // "a.b/c" becomes "a/b/c", so a node whose own name contains a dot cannot be reached this way.
    std::ranges::replace(path, '.', '/');
    return path.empty() ? &Node() : Node().Find(path);
}

void UIController::RebuildLayout() { LayoutGroup::Rebuild(Node()); }

void UIController::Show(const Ref<Text>& text, std::string words) { text->SetText(std::move(words)); }

void UIController::PlayViewSound(std::string_view name) {
    // PlayShowSound governs the closing sound as well as the opening one, and a silent view does
    // not load the clip.
    if (PlayShowSound()) Entry().Audio().PlayUISound(LoadAsset<AudioClip>(FrameworkConst::GetSound(name)));
}

}  // namespace framework
