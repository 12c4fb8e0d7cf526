/*
 * Scrolls by working out once where the content must stand and tweening its anchored position
 * there; a target that moves later is not followed.
 */
#include "tween/cases/scroll_snap.h"

#include "engine/canvas/controls/scroll_rect.h"
#include "tween/cases/rect_transform_tween_cases.h"

namespace Corvane {

TweenHandle SnapToTarget(const ScrollRect& scrollRect, Vector3 target, float duration, float offsetX, float offsetY) {
    const RectTransform& viewport = scrollRect.Viewport();
    const Vector2 contentPoint(viewport.InverseTransformPoint(scrollRect.content->Position()));
    const Vector2 targetPoint = Vector2(viewport.InverseTransformPoint(target)) + Vector2(offsetX, offsetY);

    // Both points are in viewport space, so their difference is the content's new place. Content
    // at height 0 with a target at -300 goes to 300.
    Vector2 position = contentPoint - targetPoint;
    if (!scrollRect.horizontal) position.x = 0.0f;
    if (!scrollRect.vertical) position.y = 0.0f;
    return DOAnchoredPosition(scrollRect.content, position, duration);
}

TweenHandle DoSnapTargetTop(const ScrollRect& scrollRect, const RectTransform& target, float duration, float offsetX,
                            float offsetY) {
    return SnapToTarget(scrollRect, target.Position(), duration, offsetX, offsetY);
}

TweenHandle DoSnapTargetBottom(const ScrollRect& scrollRect, const RectTransform& target, float duration, float offsetX,
                               float offsetY) {
    // For a viewport 400 high and a target 60 high the lift is 260; raising the aimed point lowers
    // the content's goal.
    const float lift = scrollRect.Viewport().Size().y / 2.0f + target.SizeDelta().y;
    return SnapToTarget(scrollRect, target.Position() + kUp * lift, duration, offsetX, offsetY);
}

}  // namespace Corvane
