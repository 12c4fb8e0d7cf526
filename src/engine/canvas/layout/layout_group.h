#pragma once

#include "engine/canvas/alignment.h"
#include "engine/canvas/layout/layout.h"

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    static constexpr Padding All(float value) { return {value, value, value, value}; }

    float Leading(Axis axis) const { return axis == kHorizontal ? left : top; }
    float Total(Axis axis) const { return axis == kHorizontal ? left + right : top + bottom; }
};

// Places the active children of its object, anchoring them to its top left corner. The settings are plain fields:
// call MarkDirty if you change one after the frame in which the group was enabled.
class LayoutGroup : public Component {
public:
    void MarkDirty() const { Layout::MarkDirty(RectOf(*this)); }

    virtual LayoutSizes Measure(Axis axis) const = 0;
    virtual void Arrange(Axis axis) = 0;
    // The child as a rectangle if a group places it, else null.
    static RectTransform* AsMember(Transform* child);

    void OnEnable() override;
    void OnDisable() override { MarkDirty(); }

    Padding padding;
    Alignment childAlignment = Alignment::TopLeft;

protected:
    int MemberCount() const;
    float InnerSize(Axis axis) const { return RectOf(*this).Size()[axis] - padding.Total(axis); }
    // `offset` runs from the padding at the left or at the top.
    void Place(RectTransform& child, Axis axis, float offset, float size) const;
};

// A row or a column. A child keeps its own size, unless it has a layout element or a size fitter for that axis, or the
// group controls the axis: then it gets its preferred size, less down to its minimum when room is short, and a share
// of the spare room by its flexible weight.
class LinearLayoutGroup : public LayoutGroup {
public:
    LayoutSizes Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

    float spacing = 0.0f;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    // Makes every child flexible on that axis, so that together they fill the group.
    bool expandChildWidth = false;
    bool expandChildHeight = false;

protected:
    explicit LinearLayoutGroup(Axis along) : mainAxis(along) {}

private:
    LayoutSizes MeasureChild(const RectTransform& child, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis mainAxis;
};

// Left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal) {}
};

// Top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(kVertical) {}
};

// Cells of one size, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    LayoutSizes Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

    Vector2 cellSize{100.0f};
    Vector2 spacing{0.0f};
    int columns = 0;  // 0 takes as many as fit

private:
    int ColumnCount() const;
    float ContentSize(Axis axis) const;
};
