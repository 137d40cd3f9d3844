/*
 * Works out the rectangle of a UI node from that of its nearest parent rectangle. The first
 * Follow() runs Place(), which turns the template's attributes into anchors, pivot, size and
 * offset. From then on the setters change those numbers and call Follow() again, which derives
 * origin, length and rectangle and hands a change down through FollowBelow(). Moving the node only
 * writes its local position.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Parse.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

void FromText(std::string_view text, SizeRule& rule) {
    using enum SizeRule::Kind;
    const auto words = SplitWords(text);
    if (words.empty() || words.size() > 2) throw Error("\"{}\" is not one or two lengths", text);
    for (const Axis axis : {Horizontal, Vertical}) {
        // A single word is both front and back, so "auto" sets both axes.
        const std::string_view word = axis == Horizontal ? words.front() : words.back();
        rule.kinds[axis] = word == "*" ? Fill : word == "auto" ? Fit : Fixed;
        if (rule.kinds[axis] == Fixed) FromText(word, rule.lengths[axis]);
    }
}

RectTransform& RectTransform::Of(SceneObject& node) { return *node.GetOrAddComponent<RectTransform>(); }

void RectTransform::Place() {
    // Without a pivot of its own the node pivots on its anchor, so "top-right" puts its top right
    // corner in the parent's.
    _pivotPoint = _pivot.value_or(_anchor).point;
    for (const Axis axis : {Horizontal, Vertical}) {
        const bool fills = _size.kinds[axis] == SizeRule::Kind::Fill;
        _fitsContent[axis] = _size.kinds[axis] == SizeRule::Kind::Fit;
        _anchorMin[axis] = fills ? 0 : _anchor.point[axis];
        _anchorMax[axis] = fills ? 1 : _anchor.point[axis];
        _sizeDelta[axis] = fills ? -_margin.Total()[axis] : _size.lengths[axis];
    }
    // Shifts the pivot by its share of both margins. A filling axis with margins 10 and 30 and
    // pivot 0.5 moves by -10; in a parent 200 wide its length is 160, which leaves 10 and 30 free.
    const Vector2 inset = glm::mix(_margin.low, -_margin.high, glm::mix(_anchorMin, _anchorMax, _pivotPoint));
    // _origin is still zero on this first pass, so the position that the node came with counts as
    // an offset from its anchors.
    SetAnchoredPosition(AnchoredPosition() + _at + inset);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Follow();
}

void RectTransform::SetPivot(Vector2 pivot) {
    _pivotPoint = pivot;
    Follow();
}

Vector2 RectTransform::AnchoredPosition() const { return Vector2(Node().LocalPosition()) - _origin; }

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Node().SetLocalPosition({_origin + position, Node().LocalPosition().z});
}

void RectTransform::SetLength(Axis axis, float length) {
    // Both anchors meet where the pivot lies in their span, 0 and 1 with pivot 0.5 becoming 0.5,
    // so the origin stays put and _sizeDelta alone is the length.
    _anchorMin[axis] = _anchorMax[axis] = glm::mix(_anchorMin[axis], _anchorMax[axis], _pivotPoint[axis]);
    _fitsContent[axis] = false;
    _sizeDelta[axis] = length;
    Follow();
    if (Node().Parent() && Node().Parent()->FindComponent<LayoutGroup>()) LayoutGroup::Invalidate(Node());
}

void RectTransform::SetSize(Vector2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::Resize(Axis axis, float length) {
    // The span of the anchors stays as it is, so the difference goes to the delta: span 200 and
    // delta -40 make 160, and a wish for 100 makes the delta -100.
    _sizeDelta[axis] += length - _length[axis];
    Follow();
}

void RectTransform::Occupy(Axis axis, float start, float length) {
    Resize(axis, length);
    Vector3 position = Node().LocalPosition();
    // The node's position is its pivot, not its low end: start 10, length 80 and pivot 0.5 put it
    // at 50.
    position[axis] = start + _pivotPoint[axis] * length;
    Node().SetLocalPosition(position);
}

RectTransform* RectTransform::Parent() const {
    for (SceneObject* node = Node().Parent().Get(); node; node = node->Parent().Get())
        if (RectTransform* rectangle = node->FindComponent<RectTransform>()) return rectangle;
    return nullptr;
}

Rect RectTransform::ScreenRect() const { return Transformed(Canvas::ToScreen(Node()), LocalRect()); }

Vector2 RectTransform::ScreenToLocal(Vector2 point) const { return Untransformed(Canvas::ToScreen(Node()), point); }

// Takes the size and the origin that the anchors now give, and has the rectangles below do the same.
void RectTransform::Follow() {
    const bool first = !std::exchange(_placed, true);
    if (first) Place();
    const RectTransform* parent = Parent();
    // With no rectangle above, the anchors span nothing and the length is _sizeDelta itself.
    const Rect around = parent ? parent->LocalRect() : Rect{};
    const Rect anchors{glm::mix(around.min, around.max, _anchorMin), glm::mix(around.min, around.max, _anchorMax)};
    // Read before _origin changes, since it is measured from it; writing it back keeps the node's
    // distance from its anchors when the parent changes size.
    const Vector2 anchored = AnchoredPosition();
    if (const Vector2 origin = glm::mix(anchors.min, anchors.max, _pivotPoint);
        std::exchange(_origin, origin) != origin)
        SetAnchoredPosition(anchored);

    const Rect before = _rect;
    _length = anchors.Size() + _sizeDelta;
    _rect = {-_pivotPoint * _length, (1.0f - _pivotPoint) * _length};
    // Rectangles below depend on this one through _rect alone, so an equal one ends the descent.
    // The first pass goes on regardless, as an empty rectangle equals the initial _rect.
    if (_rect == before && !first) return;
    // A new width can change the height that the content needs.
    if (_fitsContent[Vertical] || Node().FindComponent<LayoutGroup>()) LayoutGroup::Invalidate(Node());
    FollowBelow(Node());
}

void RectTransform::FollowBelow(const SceneObject& node) {
    for (const Ref<SceneObject>& child : node.Children()) {
        // The descent stops at a rectangle, whose own Follow() carries on from there; plain nodes
        // are passed through.
        if (RectTransform* rectangle = child->FindComponent<RectTransform>())
            rectangle->Follow();
        else
            FollowBelow(*child);
    }
}

}  // namespace platform
