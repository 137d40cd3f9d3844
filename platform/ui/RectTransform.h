// The rectangle of a UI node: a size and a place given by anchors in its parent's rectangle. Y points up.
// The node's local position is where the pivot lies, so moving the node and setting the anchored position agree.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Rect.h"

namespace platform {

// A node's size as a template gives it: for each axis a number, "*" to fill the parent, or "auto" to fit the content.
struct SizeRule {
    enum class Kind { Fill, Fit, Fixed };

    std::array<Kind, 2> kinds{};
    Vector2 lengths{0};
};

void FromText(std::string_view text, SizeRule& rule);

class RectTransform : public Component {
public:
    // The node's rectangle; a node that has none gets one that fills its parent.
    static RectTransform& Of(SceneObject& node);

    // Left alone by the row, column or grid that it stands in.
    bool floating = false;

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivotPoint; }
    void SetPivot(Vector2 pivot);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vector2 Size() const { return _length; }
    float Width() const { return _length.x; }
    float Height() const { return _length.y; }
    // These fix the length: it no longer follows the parent or the content.
    void SetLength(Axis axis, float length);
    void SetWidth(float width) { SetLength(Horizontal, width); }
    void SetHeight(float height) { SetLength(Vertical, height); }
    void SetSize(Vector2 size);

    bool Stretches(Axis axis) const { return _anchorMin[axis] != _anchorMax[axis]; }
    bool FitsContent(Axis axis) const { return _fitsContent[axis]; }
    // For layout: changes the length, or the whole span in the parent's space, and keeps the anchors.
    void Resize(Axis axis, float length);
    void Occupy(Axis axis, float start, float length);

    const Rect& LocalRect() const { return _rect; }
    // The nearest rectangle above, or none.
    RectTransform* Parent() const;

    // In screen pixels.
    Rect ScreenRect() const;
    Vector2 ScreenToLocal(Vector2 point) const;

protected:
    void Awake() override { Follow(); }
    void OnParentChanged() override { Follow(); }

private:
    void Place();
    void Follow();
    static void FollowBelow(const SceneObject& node);

    Vector2 _anchorMin{0}, _anchorMax{1}, _pivotPoint{0.5f};
    Vector2 _sizeDelta{0};  // beyond the span of the anchors
    Vector2 _length{0};
    Vector2 _origin{0};  // what the anchored position is measured from, in the parent's space
    Rect _rect;
    std::array<bool, 2> _fitsContent{};
    bool _placed = false;

    // The template's node attributes, read once.
    SizeRule _size;
    Alignment _anchor;
    std::optional<Alignment> _pivot;
    Vector2 _at{0};
    Insets _margin;
    DESCRIBE(RectTransform, (), _size, _anchor, _pivot, _at, _margin, floating)
};

}  // namespace platform
