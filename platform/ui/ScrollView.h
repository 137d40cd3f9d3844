// A window onto its larger child `content`, which is dragged, glides on, and springs back at its ends.
#pragma once

#include "platform/ui/PointerEvent.h"
#include "platform/ui/UIElement.h"

namespace platform {

class ScrollView : public Mask, public IDragHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    DESCRIBE(ScrollView, (), content, horizontal, vertical, inertia)

    // 0 is the left or the bottom end, 1 the right or the top end.
    float NormalizedPosition(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float position);
    void ScrollToTop() { SetNormalizedPosition(Vertical, 1); }
    void ScrollToBottom() { SetNormalizedPosition(Vertical, 0); }
    // Brings a node of the content as near to the middle as the ends allow.
    void Reveal(const RectTransform& target);
    // Glides some way; false when this view leaves the wheel to others.
    bool Wheel(float notches);
    void StopMovement() { _velocity = {}; }

    bool IsPointerTarget() const override { return true; }
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    Rect Travel() const;
    Vector2 FreeAxes() const { return Vector2(horizontal, vertical); }

    bool _dragging = false;
    Vector2 _grip{0};  // from the pointer to the content's anchored position
    Vector2 _lastPosition{0};
    Vector2 _velocity{0};
};

}  // namespace platform
