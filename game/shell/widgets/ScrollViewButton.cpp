/*
 * A button that clicks on release near the point of the press and, if long presses are enabled,
 * repeats its click while held. Update does the repeating at a quickening pace, and SetPressed
 * resets that pace.
 */
#include "game/shell/widgets/ScrollViewButton.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace game {

namespace {

constexpr float ClickSlack = 10;
constexpr float IntervalDecay = 0.97f;  // each frame
constexpr float ShortestInterval = 0.1f;
constexpr float PressedScale = 0.9f;
constexpr float PressSeconds = 0.05f;

}  // namespace

void ScrollViewButton::Awake() {
    TargetGraphic = Node().GetComponent<Image>();
    if (TargetGraphic) _normalSprite = TargetGraphic->sprite;
    SetInteractable(Interactable);
}

void ScrollViewButton::SetInteractable(bool interactable) {
    Interactable = interactable;
    if (!TargetGraphic) return;
    // The dull colour is used only when there is no sprite for the disabled state.
    TargetGraphic->color = interactable || DisabledSprite ? NormalCorlor : DisableColor;
    TargetGraphic->sprite = interactable || !DisabledSprite ? _normalSprite : DisabledSprite;
}

void ScrollViewButton::OnClick() {
    _scale.Kill();
    _scale = Tween(this, ScaleTo(&Node(), PressedScale, PressSeconds)).RealTime().OnComplete([this] {
        Node().SetLocalScale(Vector3(1));
    });
    ClickAction();
}

// The press ends even if the button was disabled meanwhile: it would else start repeating by itself once enabled again.
void ScrollViewButton::OnPointerUp(const PointerEvent& event) {
    SetPressed(false);
    if (Interactable && glm::distance(event.position, event.pressPosition) < ClickSlack) OnClick();
}

void ScrollViewButton::OnDrag(const PointerEvent& event) {
    // Sliding off the button suspends the repeats and sliding back resumes them; SetPressed is not
    // used, as it would reset the pace.
    _press = Rectangle().LocalRect().Contains(Rectangle().ScreenToLocal(event.position));
}

void ScrollViewButton::Update() {
    if (!EnableLongPress || !Interactable || !_press) return;
    _pressTime += Clock::DeltaTime();
    // The wait shrinks while it runs. At 60 frames a second and a start of 1 second, the first
    // repeat comes after 27 frames and the next after 17.
    _pressIntervalTime *= IntervalDecay;
    if (_pressTime < _pressIntervalTime) return;
    // Stops the decay from piling up over repeats until each frame clicks.
    _pressIntervalTime = std::max(_pressIntervalTime, ShortestInterval);
    _pressTime = 0;
    OnClick();
}

void ScrollViewButton::SetPressed(bool pressed) {
    _press = pressed;
    _pressTime = 0;
    _pressIntervalTime = LongPressDurationTime;
}

}  // namespace game
