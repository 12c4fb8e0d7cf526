/*
 * Keeps one drag in static state, shared by all handlers. Pointer events set the finger's
 * position, drags and frames move the centre after it, and MeasureOffset then turns the distance
 * into the strength.
 */
#include "ui/buttons/ui_touch_handler.h"

#include "engine/render/camera.h"
#include "engine/scene/game_time.h"

namespace Corvane {

Vector3 UITouchHandler::GetInputDirection() const {
    const Camera* camera = Camera::Main();
    if (!isPointerDown || clampedOffset <= 0.0f || !camera) return kZero;
    // Both points get the same depth, so only the drag tells them apart.
    const Vector3 from = camera->ScreenToWorldPoint({center, 1.0f});
    const Vector3 to = camera->ScreenToWorldPoint({absolutePosition, 1.0f});
    return Normalized(to - from);
}

void UITouchHandler::OnPointerDown(const PointerEvent& event) {
    isPointerDown = true;
    absolutePosition = event.position;
    center = event.position;
}

void UITouchHandler::OnPointerUp(const PointerEvent& /*event*/) {
    isPointerDown = false;
    center = absolutePosition;
}

void UITouchHandler::OnDrag(const PointerEvent& event) {
    absolutePosition = event.position;
    const float distance = Length(Offset());
    if (distance < minOffset) return;
    // At a maxOffset of 100 and a distance of 130 the centre moves 30 towards the finger, which
    // leaves 100.
    if (distance > maxOffset) center = absolutePosition - Normalized(Offset()) * maxOffset;
    MeasureOffset();
}

void UITouchHandler::OnFrame() {
    if (!isPointerDown) return;
    center = Lerp(center, absolutePosition, snappingLerp * Time::Delta());
    MeasureOffset();
}

}  // namespace Corvane
