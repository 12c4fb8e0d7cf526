/*
 * Sizes panels and images, and works out scroll positions. The two public position methods differ
 * only in axis and share NormalizedPositionAt, which measures in the viewport's space and has
 * NormalizeScrollDistance turn the distance into a share of the scroll range.
 */
#include "ui/ui_helper.h"

#include <stdexcept>

#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/graphics/image.h"

namespace Corvane::Brakkan {

Vector2 UIHelper::GetPanelSize(int count) {
    const bool isListed = count >= 0 && count < std::ssize(PANEL_SIZES);
    // The count is the index itself: 0 gives a width of 200 and 5 gives 300, as do 6 and -1.
    return isListed ? PANEL_SIZES[static_cast<std::size_t>(count)] : PANEL_SIZES.back();
}

}  // namespace Corvane::Brakkan

namespace GameSystem::Common::Utilities {

void UIHelper::SetPerfectSize(Image& image, Vector2 size) {
    if (!image.GetSprite()) return;
    const Vector2 spriteSize = image.GetSprite().Size();
    const Vector2 room = size / spriteSize;
    RectTransform& rect = image.GetRectTransform();
    // With both anchors at one point, the size delta is the full size and no longer an addition to
    // the parent's.
    rect.SetAnchorMax(rect.AnchorMin());
    // A 200 by 100 sprite in a 300 by 300 space has room for 1.5 and 3 times its size, so it
    // becomes 300 by 150.
    rect.SetSizeDelta(spriteSize * std::min(room.x, room.y));
}

void UIHelper::SetAlpha(Graphic& graphic, float alpha) {
    graphic.SetAlpha(alpha);
}

void UIHelper::SetGray(Graphic& graphic, bool isOn, bool /*isMask*/) {
    graphic.SetMaterial(isOn ? GraphicMaterial::Grey : GraphicMaterial::Default);
}

Rect UIHelper::TransformBoundsTo(const RectTransform& source, const Transform& target) {
    return source.BoundsIn(target);
}

float UIHelper::NormalizeScrollDistance(const ScrollRect& scrollRect, int axis, float distance) {
    if (axis != kHorizontal && axis != kVertical) throw std::out_of_range("Invalid Vector3 index!");
    const RectTransform& viewport = scrollRect.Viewport();
    const float hiddenLength = TransformBoundsTo(*scrollRect.content, viewport).Size()[axis] - viewport.Size()[axis];
    // Content of 1500 in a viewport of 500 hides 1000, so a distance of 250 gives 0.25. Content
    // that fits gives 0, which also avoids a division by zero.
    return hiddenLength > 0.0f ? distance / hiddenLength : 0.0f;
}

float UIHelper::GetVerticalNormalizedPositionAt(const ScrollRect& scrollRect, const RectTransform& target) {
    return NormalizedPositionAt(scrollRect, kVertical, target);
}

float UIHelper::GetHorizotalNormalizedPositionAt(const ScrollRect& scrollRect, const RectTransform& target) {
    return NormalizedPositionAt(scrollRect, kHorizontal, target);
}

float UIHelper::NormalizedPositionAt(const ScrollRect& scrollRect, Axis axis, const RectTransform& target) {
    const RectTransform& viewport = scrollRect.Viewport();
    const Vector2 offset = TransformBoundsTo(target, viewport).Center() - viewport.GetRect().Center();
    // From a position of 0.5, that 0.25 leads to 0.75. Targets near an end are clamped.
    return Clamp01(scrollRect.NormalizedPosition(axis) + NormalizeScrollDistance(scrollRect, axis, offset[axis]));
}

}  // namespace GameSystem::Common::Utilities
