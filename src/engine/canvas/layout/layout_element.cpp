/*
 * Registers layout elements and size fitters with their rectangle, where Layout looks them up, and
 * marks the layout dirty when they are enabled or an element's value really changes.
 */
#include "engine/canvas/layout/layout_element.h"

bool LayoutElement::SaysAnything(Axis axis) const {
    return sizes[axis].min >= 0.0f || sizes[axis].preferred >= 0.0f || sizes[axis].flexible >= 0.0f;
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (std::exchange(ignoreLayout, value) != value) MarkDirty();
}

void LayoutElement::OnEnable() {
    RectOf(*this).attached.layoutElement = this;
    MarkDirty();
}

void LayoutElement::Change(float& field, float value) {
    if (std::exchange(field, value) != value) MarkDirty();
}

// The parent is told by itself, since this rectangle may just have left its group.
void LayoutElement::MarkDirty() const {
    RectTransform& rect = RectOf(*this);
    Layout::MarkDirty(rect);
    // If both share a root, it is already waiting and is not queued twice.
    if (RectTransform* parent = rect.ParentRect()) Layout::MarkDirty(*parent);
}

void SizeFitter::OnEnable() {
    // Must precede MarkDirty, which passes over a root that has neither a group nor a fitter.
    RectOf(*this).attached.sizeFitter = this;
    Layout::MarkDirty(RectOf(*this));
}
