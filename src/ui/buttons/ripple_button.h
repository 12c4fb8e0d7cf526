#pragma once

#include "engine/scene/maths.h"
#include "ui/buttons/pointer_button.h"

// A button that grows while it is pressed.
class RippleButton : public PointerButton {
public:
    static constexpr float ZoomOutTime = 0.1f;  // seconds
    static constexpr float ZoomInTime = 0.1f;

    bool invokeOnce = false;  // clicks once each time that it is enabled or reset
    float activeScale = 1.2f;

    bool IsInteractable() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnStart() override;

private:
    Routine StartClick();

    Vector3 baseScale = kOne;
    RoutineHandle pressRoutine;
};
