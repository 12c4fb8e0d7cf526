/*
 * Queues the layouts that have changed and does them again in Update. MarkDirty climbs to the
 * topmost group that places a rectangle, because its size depends on everything above it there,
 * and queues that root once, with awaitsLayout as the mark. Rebuild sizes the root and arranges
 * downwards, one axis at a time. Measure supplies the sizes that a fitter is given.
 */
#include "engine/canvas/layout/layout.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/scene/frame_loop.h"

namespace {

std::vector<Ref<RectTransform>> waiting;
// Lets MarkDirty ignore the root while Rebuild itself resizes it, which would otherwise queue it
// again.
const RectTransform* beingRebuilt = nullptr;
std::uint64_t rebuildCount = 0;

template <class T>
T* IfEnabled(const Ref<T>& component) {
    return component && component->IsActiveAndEnabled() ? component.Get() : nullptr;
}

// The top of the chain of groups that a rectangle is placed by.
RectTransform& LayoutRootOf(RectTransform& rect) {
    RectTransform* parent = rect.ParentRect();
    const bool isPlaced = parent && IfEnabled(parent->attached.layoutGroup) && LayoutGroup::AsMember(&rect);
    return isPlaced ? LayoutRootOf(*parent) : rect;
}

void ArrangeDownwards(const RectTransform& rect, Axis axis) {
    LayoutGroup* group = IfEnabled(rect.attached.layoutGroup);
    if (!group) return;
    // Goes before the children, whose own groups share out the room that they are given here.
    group->Arrange(axis);
    for (Transform* child : rect.Children()) {
        if (const RectTransform* member = LayoutGroup::AsMember(child)) ArrangeDownwards(*member, axis);
    }
}

void Rebuild(RectTransform& root) {
    ++rebuildCount;
    beingRebuilt = &root;
    for (const Axis axis : {kHorizontal, kVertical}) {
        const SizeFitter* fitter = IfEnabled(root.attached.sizeFitter);
        // The fitter comes first, since the group then arranges its members within the new size.
        if (fitter && fitter->Fits(axis)) root.SetSize(axis, Layout::Measure(root, axis).preferred);
        ArrangeDownwards(root, axis);
    }
    beingRebuilt = nullptr;
}

}  // namespace

void Layout::MarkDirty(RectTransform& rect) {
    RectTransform& root = LayoutRootOf(rect);
    const bool hasLayout = IfEnabled(root.attached.layoutGroup) || IfEnabled(root.attached.sizeFitter);
    // The mark is set in the last test, so only for a root that is really queued. Set earlier, it
    // could stay on a root that is not in the list and block its later changes.
    if (!hasLayout || &root == beingRebuilt || std::exchange(root.attached.awaitsLayout, true)) return;
    waiting.emplace_back(root);
    Install();
}

void Layout::Update() {
    // A layout can resize a rectangle that holds another, which then joins the list.
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        // Reached by index, since a rebuild may append to the list and move its storage.
        RectTransform* rect = waiting[i];
        if (!rect) continue;
        rect->attached.awaitsLayout = false;
        if (&LayoutRootOf(*rect) == rect) {
            Rebuild(*rect);
        } else {
            MarkDirty(*rect);  // it has joined a group since
        }
    }
    waiting.clear();
}

LayoutSizes Layout::Measure(const RectTransform& rect, Axis axis) {
    LayoutSizes sizes;
    if (const LayoutGroup* group = IfEnabled(rect.attached.layoutGroup)) {
        sizes = group->Measure(axis);
    } else if (const Graphic* graphic = IfEnabled(rect.attached.graphic)) {
        sizes.preferred = graphic->PreferredSize(axis);
    }
    if (const LayoutElement* element = IfEnabled(rect.attached.layoutElement)) {
        const LayoutSizes& asked = element->Sizes(axis);
        // A negative size says nothing. If the content has min 80 and preferred 120, an element
        // that asks for preferred 50 brings both to 50; if it also asks for min 70, both end at
        // 70.
        if (asked.preferred >= 0.0f) {
            sizes.preferred = asked.preferred;
            sizes.min = std::min(sizes.min, asked.preferred);
        }
        if (asked.min >= 0.0f) sizes.min = asked.min;
        if (asked.flexible >= 0.0f) sizes.flexible = asked.flexible;
    }
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

std::uint64_t Layout::RebuildCount() {
    return rebuildCount;
}

void Layout::Install() {
    static bool isInstalled = false;
    if (!std::exchange(isInstalled, true)) FrameLoop::AddSystem(Stage::Layout, &Canvas::ForceUpdate);
}
