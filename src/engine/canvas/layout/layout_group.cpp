/*
 * Sizes and places the children of a row, a column or a grid, one axis at a time. Measure reports
 * what the group asks for, and Arrange shares out the rectangle that it really has. Both walk the
 * children through AsMember, so a child that one of them skips is skipped by the other too.
 * Positions end in Place, which adds the leading padding, so offsets are worked out as if the
 * padding were not there.
 */
#include "engine/canvas/layout/layout_group.h"

#include <algorithm>

#include "engine/canvas/layout/layout_element.h"

// An inactive child takes neither room nor a gap. The ignore flag counts only while its layout
// element is enabled.
RectTransform* LayoutGroup::AsMember(Transform* child) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (!rect || !rect->GetObject().IsActiveSelf()) return nullptr;
    const LayoutElement* element = rect->attached.layoutElement;
    return element && element->IsEnabled() && element->IgnoreLayout() ? nullptr : rect;
}

void LayoutGroup::OnEnable() {
    // RectTransform::OnChildrenChanged looks here to tell whether a new or lost child calls for a
    // new layout.
    RectOf(*this).attached.layoutGroup = this;
    MarkDirty();
}

int LayoutGroup::MemberCount() const {
    return static_cast<int>(std::ranges::count_if(GetTransform().Children(), &AsMember));
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float offset, float size) const {
    const auto edge = axis == kHorizontal ? RectTransform::Edge::Left : RectTransform::Edge::Top;
    child.SetInsetAndSizeFromParentEdge(edge, padding.Leading(axis) + offset, size);
}

LayoutSizes LinearLayoutGroup::Measure(Axis axis) const {
    // Sizes add up along the main axis, while across it the largest child decides. Children of 100
    // and 50 with a spacing of 10 and a padding of 5 all round ask for 150 + 10 + 10 = 170 along
    // and 100 + 10 = 110 across.
    const auto combine = [&](float a, float b) { return axis == mainAxis ? a + b : std::max(a, b); };
    LayoutSizes total;
    for (Transform* child : GetTransform().Children()) {
        const RectTransform* member = AsMember(child);
        if (!member) continue;
        const LayoutSizes sizes = MeasureChild(*member, axis);
        total = {combine(total.min, sizes.min), combine(total.preferred, sizes.preferred),
                 combine(total.flexible, sizes.flexible)};
    }
    // Without the lower limit, an empty group would count -1 gaps and take one spacing off its
    // padding.
    const int gaps = axis == mainAxis ? std::max(MemberCount() - 1, 0) : 0;
    const float around = padding.Total(axis) + spacing * static_cast<float>(gaps);
    return {total.min + around, total.preferred + around, total.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis) {
    if (axis == mainAxis) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

LayoutSizes LinearLayoutGroup::MeasureChild(const RectTransform& child, Axis axis) const {
    const bool isControlled = axis == kHorizontal ? controlChildWidth : controlChildHeight;
    const bool isExpanded = axis == kHorizontal ? expandChildWidth : expandChildHeight;
    const LayoutElement* element = child.attached.layoutElement;
    const SizeFitter* fitter = child.attached.sizeFitter;
    const bool hasElement = element && element->IsEnabled() && element->SaysAnything(axis);
    const bool isFitted = fitter && fitter->IsEnabled() && fitter->Fits(axis);
    // With minimum and preferred size equal, short room cannot shrink this child.
    if (!isControlled && !isExpanded && !hasElement && !isFitted) return {child.Size()[axis], child.Size()[axis]};

    LayoutSizes sizes = Layout::Measure(child, axis);
    // A fitter holds its rectangle at the preferred size, so the group must not plan with less.
    if (isFitted) sizes.min = sizes.preferred;
    if (isExpanded) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void LinearLayoutGroup::ArrangeAlong() {
    const LayoutSizes total = Measure(mainAxis);
    const float room = RectOf(*this).Size()[mainAxis];
    // Padding and gaps are part of both totals, so the whole rectangle is compared with them. With
    // totals of 100 and 200 and room for 150, every member lands halfway between its own minimum
    // and preferred size.
    const float towardsPreferred = InverseLerp(total.min, total.preferred, room);
    const float spare = room - Lerp(total.min, total.preferred, towardsPreferred);
    // A spare 60 over weights of 1 and 2 gives 20 and 40.
    const float sparePerWeight = total.flexible > 0.0f && spare > 0.0f ? spare / total.flexible : 0.0f;

    // Flexible members use up the spare room, so the alignment has something to shift only when
    // there are none.
    float offset = sparePerWeight > 0.0f ? 0.0f : spare * LeadingShare(childAlignment)[mainAxis];
    for (Transform* child : GetTransform().Children()) {
        RectTransform* member = AsMember(child);
        if (!member) continue;
        const LayoutSizes sizes = MeasureChild(*member, mainAxis);
        const float size = Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * sparePerWeight;
        Place(*member, mainAxis, offset, size);
        offset += size + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
    const float room = InnerSize(axis);
    for (Transform* child : GetTransform().Children()) {
        RectTransform* member = AsMember(child);
        if (!member) continue;
        const LayoutSizes sizes = MeasureChild(*member, axis);
        // For a minimum of 20 and a preferred size of 50, room for 80 gives 50, or 80 if the child
        // is flexible. Room for 10 gives 20 either way, and the alignment then shares out an
        // overflow of 10.
        const float size = sizes.flexible > 0.0f ? std::max(room, sizes.min) : Clamp(room, sizes.min, sizes.preferred);
        Place(*member, axis, (room - size) * LeadingShare(childAlignment)[axis], size);
    }
}

LayoutSizes GridLayoutGroup::Measure(Axis axis) const {
    // With free columns, the width that it asks for must not depend on the width that it has.
    const bool isFreeWidth = axis == kHorizontal && columns <= 0;
    // It asks for one cell and claims more through its weight. The height does depend on the
    // width, because the rows follow from ColumnCount, so the width has to be settled before the
    // height is measured.
    const float size = padding.Total(axis) + (isFreeWidth ? cellSize.x : ContentSize(axis));
    return {size, size, isFreeWidth ? 1.0f : 0.0f};
}

void GridLayoutGroup::Arrange(Axis axis) {
    const int columnCount = ColumnCount();
    const float start = (InnerSize(axis) - ContentSize(axis)) * LeadingShare(childAlignment)[axis];
    int index = 0;
    for (Transform* child : GetTransform().Children()) {
        RectTransform* member = AsMember(child);
        if (!member) continue;
        // With 3 columns, index 5 falls in column 2 of row 1, both counted from 0.
        const int step = axis == kHorizontal ? index % columnCount : index / columnCount;
        Place(*member, axis, start + static_cast<float>(step) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++index;
    }
}

int GridLayoutGroup::ColumnCount() const {
    constexpr float kTolerance = 0.01f;
    if (columns > 0) return columns;
    // The last cell needs no spacing after it, so one spacing is added to the room: 320 wide with
    // cells of 100 and a spacing of 10 gives 330 / 110 = 3. The tolerance keeps a rounding error
    // from losing a column, and the minimum of 1 keeps the callers from dividing by zero.
    return std::max(FloorToInt((InnerSize(kHorizontal) + spacing.x + kTolerance) / (cellSize.x + spacing.x)), 1);
}

// The width is that of a full row, so that cells stay where they are as more are added.
float GridLayoutGroup::ContentSize(Axis axis) const {
    const int columnCount = ColumnCount();
    const int count = axis == kHorizontal ? columnCount : CeilToInt(static_cast<double>(MemberCount()) / columnCount);
    // Seven members in 3 columns make 3 rows. No members make no rows, which would otherwise come
    // to minus one spacing.
    return count == 0 ? 0.0f : static_cast<float>(count) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}
