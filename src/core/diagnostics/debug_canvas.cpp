/*
 * Builds overlay pieces as child objects of a given parent. AddPlate and AddLabel both start from
 * AddBox, which stretches the new rectangle over its parent, and callers then move or resize what
 * they get back.
 */
#include "core/diagnostics/debug_canvas.h"

#include "engine/canvas/canvas.h"

namespace {

constexpr int kSortingOrder = 30'000;
constexpr float kFontSize = 16.0f;
constexpr float kSmallestFontSize = 8.0f;

}  // namespace

RectTransform& DebugCanvas::Create(Transform& parent) {
    Object& canvas = Object::Create<RectTransform>("Debug Canvas", &parent);
    canvas.AddComponent<Canvas>(Canvas::RenderMode::Overlay, kSortingOrder);
    // Buttons placed on this canvas need a raycaster to receive pointer events.
    canvas.AddComponent<GraphicRaycaster>();
    return RectOf(canvas);
}

RectTransform& DebugCanvas::AddBox(Transform& parent, std::string name) {
    RectTransform& box = RectOf(Object::Create<RectTransform>(std::move(name), &parent));
    box.Stretch();
    return box;
}

Image& DebugCanvas::AddPlate(Transform& parent, std::string name) {
    return AddBox(parent, std::move(name)).GetObject().AddComponent<Image>(Sprite(), kBlack.WithAlpha(0.7f));
}

Text& DebugCanvas::AddLabel(Transform& parent, std::string_view text) {
    auto& label = AddBox(parent, "Label").GetObject().AddComponent<Text>(text, kFontSize);
    label.SetOutline(false);
    label.SetLip(false);
    // Text that does not fit its box may shrink from 16 down to 8.
    label.SetShrinkToFit(kSmallestFontSize);
    return label;
}
