// Rows, columns and grids that place their active children. Changes are laid out at the end of the frame.
#pragma once

#include <vector>

#include "platform/ui/UIElement.h"

namespace platform {

class LayoutGroup : public UIElement {
public:
    Insets padding;
    float spacing = 0;
    Alignment align;
    DESCRIBE(LayoutGroup, (), padding, spacing, align)

    // Lays the node and all below it out at once, along with the groups whose size depends on it.
    static void Rebuild(SceneObject& node);
    // Asks for the same at the end of the frame.
    static void Invalidate(SceneObject& node);
    static void RebuildInvalid();

protected:
    void OnEnable() override { Invalidate(Node()); }
    void OnChildrenChanged() override { Invalidate(Node()); }
    virtual void Arrange(Axis axis) = 0;

    std::vector<RectTransform*> Items() const;
    Rect Inner() const { return padding.Inside(Rectangle().LocalRect()); }

private:
    static void ArrangeTree(SceneObject& node, Axis axis, bool inGroup);
};

// Children sized `*` along the line share the room that is left; those sized `auto` give way when there is too little.
class LineLayout : public LayoutGroup {
public:
    std::optional<float> PreferredLength(Axis axis) const override;

protected:
    explicit LineLayout(Axis direction) : _direction(direction) {}
    void Arrange(Axis axis) override;

private:
    Axis _direction;
};

class Row : public LineLayout {
public:
    Row() : LineLayout(Horizontal) {}
    DESCRIBE(Row, (LayoutGroup))
};

class Column : public LineLayout {
public:
    Column() : LineLayout(Vertical) { align.point.y = 1; }
    DESCRIBE(Column, (LayoutGroup))
};

// Equal cells that share the width, filled row by row; `align` places a last row that is not full.
class Grid : public LayoutGroup {
public:
    int columns = 3;
    float cellHeight = 300;
    DESCRIBE(Grid, (LayoutGroup), columns, cellHeight)

    Grid() { align.point = {0, 1}; }
    std::optional<float> PreferredLength(Axis axis) const override;

protected:
    void Arrange(Axis axis) override;
};

}  // namespace platform
