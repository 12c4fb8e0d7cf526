#pragma once

#include <optional>

#include "engine/canvas/events/pointer_handlers.h"
#include "engine/canvas/rect_transform.h"

// Lets the player move a large rectangle behind a smaller one by dragging or with the wheel. It glides on after a
// flick and springs back from beyond its ends, in real time. The viewport wants a RectMask, and a graphic (a clear
// one will do) to catch the pointer between the items. Disabling it holds the content where it is.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
public:
    RectTransform& Viewport() const { return viewport ? *viewport : RectOf(*this); }

    // 0 shows the left or the bottom end of the content, and 1 the right or the top.
    float NormalizedPosition(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float position);

    // Canvas units a second.
    Vector2 Velocity() const { return velocity; }
    void StopMovement() { velocity = Vector2(0.0f); }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void OnLateFrame() override;
    void OnDisable() override;

    Ref<RectTransform> content;   // a child of the viewport
    Ref<RectTransform> viewport;  // its own rectangle unless another is linked
    bool horizontal = true;
    bool vertical = true;
    bool isElastic = true;            // otherwise it stops dead at its ends
    float decelerationRate = 0.135f;  // the share of the speed that is left after a second
    float wheelStep = 120.0f;         // canvas units a notch

private:
    struct Drag {
        int pointerId;
        Vector2 pointerStart;
        Vector2 contentStart;
        Vector2 lastPosition;
    };

    Vector2 FreeAxes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
    Rect ContentBounds() const;
    Vector2 WayBack(Vector2 position) const;
    void Glide(float seconds);

    std::optional<Drag> drag;
    Vector2 velocity{0.0f};
};
