/*
 * Places the children of rows, columns and grids, one axis at a time. Invalidate queues the
 * outermost group around a change; the layout phase drains that queue through RebuildInvalid, and
 * Rebuild walks the tree once for widths and once for heights. The walk goes from parent to child,
 * so a group has its own length before Arrange divides it among the items, while preferred lengths
 * are gathered the other way, from the items up.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Static.h"

namespace platform {
namespace {

struct LayoutQueue {
    LayoutQueue() { Application::Subscribe(FramePhase::Layout, &LayoutGroup::RebuildInvalid); }

    std::vector<Ref<SceneObject>> invalid;
    // Set while Rebuild runs, so that changes caused by the layout itself do not queue another
    // one.
    bool rebuilding = false;
};

// What the node would like: the length of its content when it is sized by that, else the one it has.
float Wanted(const RectTransform& rectangle, Axis axis) {
    // The first component with a preferred length decides; without one, the present size stands.
    if (rectangle.FitsContent(axis)) {
        for (const auto& component : rectangle.Node().Components()) {
            const auto* element = dynamic_cast<const UIElement*>(component.get());
            if (const auto length = element ? element->PreferredLength(axis) : std::nullopt) return *length;
        }
    }
    return rectangle.Size()[axis];
}

// Climbs only while the direct parent has a group, so one plain node in between ends the chain.
SceneObject& OutermostGroup(SceneObject& node) {
    return node.Parent() && node.Parent()->FindComponent<LayoutGroup>() ? OutermostGroup(*node.Parent()) : node;
}

}  // namespace

void LayoutGroup::Rebuild(SceneObject& node) {
    bool& rebuilding = Static<LayoutQueue>().rebuilding;
    rebuilding = true;
    // Widths first: the height of a text depends on its width.
    for (const Axis axis : {Horizontal, Vertical}) ArrangeTree(OutermostGroup(node), axis, false);
    rebuilding = false;
}

void LayoutGroup::Invalidate(SceneObject& node) {
    auto& [invalid, rebuilding] = Static<LayoutQueue>();
    if (rebuilding) return;
    // Two items of the same group lead to the same outermost node, which is queued once.
    const Ref<SceneObject> outermost = &OutermostGroup(node);
    if (std::ranges::find(invalid, outermost) == invalid.end()) invalid.push_back(outermost);
}

void LayoutGroup::RebuildInvalid() {
    // The queue is emptied before the loop. A node that is gone or inactive by now is skipped; its
    // groups ask again in OnEnable.
    for (const Ref<SceneObject>& node : std::exchange(Static<LayoutQueue>().invalid, {}))
        if (node && node->ActiveInHierarchy()) Rebuild(*node);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const Ref<SceneObject>& child : Node().Children())
        if (child->ActiveSelf() && !RectTransform::Of(*child).floating) items.push_back(&RectTransform::Of(*child));
    return items;
}

// A node sizes itself here only when no group does it: outside a group, or floating within one.
// This must come before Arrange, which reads the node's size.
void LayoutGroup::ArrangeTree(SceneObject& node, Axis axis, bool inGroup) {
    if (RectTransform* rectangle = node.FindComponent<RectTransform>();
        rectangle && (!inGroup || rectangle->floating) && rectangle->FitsContent(axis))
        rectangle->Resize(axis, Wanted(*rectangle, axis));
    LayoutGroup* group = node.FindComponent<LayoutGroup>();
    if (group) group->Arrange(axis);
    for (const Ref<SceneObject>& child : node.Children())
        if (child->ActiveSelf()) ArrangeTree(*child, axis, group != nullptr);
}

std::optional<float> LineLayout::PreferredLength(Axis axis) const {
    // Starting at minus one spacing leaves a gap only between items: three of 100 with spacing 10
    // give -10 + 3 * 110 = 320. No items give -10, raised to 0 below.
    float sum = -spacing, longest = 0;
    for (const RectTransform* item : Items()) {
        const float length = item->Stretches(axis) ? 0 : Wanted(*item, axis);
        sum += length + spacing;
        longest = std::max(longest, length);
    }
    return padding.Total()[axis] + (axis == _direction ? std::max(sum, 0.0f) : longest);
}

void LineLayout::Arrange(Axis axis) {
    const std::vector<RectTransform*> items = Items();
    const float start = Inner().min[axis], room = Inner().Size()[axis];
    // Across the line the items do not compete: each is placed in the whole room by itself, and
    // one sized by its content is cut to that room.
    if (axis != _direction) {
        for (RectTransform* item : items) {
            float length = item->Stretches(axis) ? room : Wanted(*item, axis);
            if (item->FitsContent(axis)) length = std::min(length, room);
            item->Occupy(axis, start + (room - length) * align.point[axis], length);
        }
        return;
    }

    std::vector<float> lengths;
    // The extra spacing in `spare` makes up for the one subtracted after the last item. With room
    // 300, spacing 10 and content-sized items of 200 and 120, spare is 310 - 210 - 130 = -30 and
    // yielding is 320, so both shrink by 30/320, to 181.25 and 108.75.
    float spare = room + spacing, yielding = 0, sharers = 0;
    for (const RectTransform* item : items) {
        lengths.push_back(item->Stretches(axis) ? 0 : Wanted(*item, axis));
        spare -= lengths.back() + spacing;
        yielding += item->FitsContent(axis) ? lengths.back() : 0;
        sharers += item->Stretches(axis) ? 1.0f : 0.0f;
    }
    const float share = sharers > 0 ? std::max(spare, 0.0f) / sharers : 0;
    // Items give up no more than their whole length; what is still lacking leaves `spare`
    // negative, and the line overflows as `align` directs.
    const float givenUp = std::clamp(-spare, 0.0f, yielding);
    spare += givenUp - share * sharers;

    // A column runs from the top down.
    float covered = spare * (axis == Horizontal ? align.point.x : 1 - align.point.y);
    for (size_t i = 0; i < items.size(); ++i) {
        float length = items[i]->Stretches(axis) ? share : lengths[i];
        if (items[i]->FitsContent(axis) && givenUp > 0) length *= 1 - givenUp / yielding;
        items[i]->Occupy(axis, axis == Horizontal ? start + covered : start + room - covered - length, length);
        covered += length + spacing;
    }
}

std::optional<float> Grid::PreferredLength(Axis axis) const {
    if (axis == Horizontal) return std::nullopt;
    // A started row counts in full: 7 items in 3 columns make 3 rows, which with cells of 300 and
    // spacing 10 take 3 * 310 - 10 = 920 plus padding.
    const float rows = std::ceil(static_cast<float>(Items().size()) / static_cast<float>(std::max(columns, 1)));
    return padding.Total().y + std::max(rows * (cellHeight + spacing) - spacing, 0.0f);
}

void Grid::Arrange(Axis axis) {
    const std::vector<RectTransform*> items = Items();
    const Rect inner = Inner();
    const size_t perRow = static_cast<size_t>(std::max(columns, 1));
    // From one cell's start to the next. Adding a spacing first evens out the gaps: width 320,
    // spacing 10 and 3 columns give a pitch of 110 and cells of 100.
    const Vector2 pitch((inner.Size().x + spacing) / static_cast<float>(perRow), cellHeight + spacing);
    for (size_t i = 0; i < items.size(); ++i) {
        // Zero for a full row. One item in a last row of 3 leaves 2 empty cells, so an `align` of
        // 0.5 moves it one column right.
        const size_t row = i / perRow, emptyCells = perRow - std::min(perRow, items.size() - row * perRow);
        const float column = static_cast<float>(i % perRow) + static_cast<float>(emptyCells) * align.point.x;
        const Vector2 corner(inner.min.x + column * pitch.x,
                             inner.max.y - static_cast<float>(row) * pitch.y - cellHeight);
        items[i]->Occupy(axis, corner[axis], pitch[axis] - spacing);
    }
}

}  // namespace platform
