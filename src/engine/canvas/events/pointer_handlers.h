#pragma once

#include "engine/scene/maths.h"
#include "engine/scene/ref.h"

class Camera;
class Object;

// One finger, or the mouse, as the handlers see it. Positions are screen pixels from the lower left corner.
struct PointerEvent {
    int pointerId = -1;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};  // moved this frame
    Vector2 pressPosition{0.0f};
    Vector2 scrollDelta{0.0f};  // notches of the wheel
    bool isDragging = false;
    Ref<Object> hitObject;  // the graphic that the press landed on
    Ref<Camera> camera;     // of that graphic's canvas; empty on an overlay
};

// A component takes pointer events by deriving from the interfaces below. An event goes to the graphic that is hit, or
// to the nearest object above it that has an enabled handler of that kind, and there to every such handler.
class IPointerHandler {
public:
    // Only for tools that ask what can be pressed now. Events arrive whatever it says.
    virtual bool IsInteractable() const { return true; }

protected:
    ~IPointerHandler() = default;
};

class IPointerDownHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Goes to the object that took the press, wherever the pointer is by then; also when a scroll view takes the pointer
// over or the focus is lost.
class IPointerUpHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Follows the release when that was over the object that took the press.
class IPointerClickHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// A drag that another object handles than the pressed one ends the press without a click.
class IDragHandler : public virtual IPointerHandler {
public:
    // A press that may become a drag.
    virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    // In every frame in which the pointer moves.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    // When false, the drag begins with the first pixel.
    virtual bool UsesDragThreshold() const { return true; }
};

class IScrollHandler : public virtual IPointerHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;
};
