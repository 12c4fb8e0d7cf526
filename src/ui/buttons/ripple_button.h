#pragma once

#include "engine/canvas/events/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/maths.h"

// A button that grows while it is pressed.
class RippleButton : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    static constexpr float ZoomOutTime = 0.1f;  // seconds
    static constexpr float ZoomInTime = 0.1f;

    bool invokeOnce = false;  // clicks once each time that it is enabled or reset
    float activeScale = 1.2f;
    bool interactable = true;
    Event<> onClick;

    void ResetInvokeState() { invoked = false; }

    bool IsInteractable() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnEnable() override { ResetInvokeState(); }
    void OnStart() override;

private:
    Routine StartClick();

    bool invoked = false;
    Vector3 baseScale = kOne;
    RoutineHandle pressRoutine;
};
