/*
 * Raises onHold at each press and onRelease when the finger lifts; a lift with no press before it
 * is ignored.
 */
#include "ui/buttons/hold_button.h"

void HoldButton::OnPointerDown(const PointerEvent& /*event*/) {
    pointerDown = true;
    InvokeOnHold();
}

void HoldButton::OnPointerUp(const PointerEvent& /*event*/) {
    if (std::exchange(pointerDown, false)) InvokeOnRelease();
}

void HoldButton::OnPointerClick(const PointerEvent& /*event*/) {
    if (!interactable || invoked) return;
    invoked = true;
    InvokeOnClick();
}
