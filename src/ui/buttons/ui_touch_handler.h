#pragma once

#include "engine/canvas/events/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Corvane {

// Turns a drag over its graphic into a direction and a strength, measured from a centre that trails the finger.
class UITouchHandler : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    float maxOffset = 0.0f;     // pixels from the centre at full strength
    float minOffset = 0.0f;     // pixels that count for nothing
    float snappingLerp = 0.0f;  // how fast the centre catches up, per second

    static float ClampedOffset() { return clampedOffset; }  // from 0 to 1
    static Vector2 Offset() { return absolutePosition - center; }
    static void SetOffset(Vector2 value) { absolutePosition = center + value; }

    // The drag as the main camera sees it in the world, or zero.
    Vector3 GetInputDirection() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnCreate() override { isPointerDown = false; }
    void OnFrame() override;

private:
    void MeasureOffset() const { clampedOffset = InverseLerp(minOffset, maxOffset, Length(Offset())); }

    static inline bool isPointerDown = false;
    static inline float clampedOffset = 0.0f;
    static inline Vector2 center{0.0f};
    static inline Vector2 absolutePosition{0.0f};
};

}  // namespace Corvane
