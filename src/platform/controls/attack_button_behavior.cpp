/*
 * Turns pointer presses into a static held state and an event, so that other code needs no
 * reference to the button.
 */
#include "platform/controls/attack_button_behavior.h"

namespace Corvane {

void AttackButtonBehavior::SetReloadFill(float t) {
    if (instance && instance->radialFillImage) instance->radialFillImage->SetFillAmount(t);
}

void AttackButtonBehavior::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    SetPressed(true);
}

void AttackButtonBehavior::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    SetPressed(false);
}

void AttackButtonBehavior::OnCreate() {
    instance = this;
    // A button without children leaves this null, and SetReloadFill then does nothing.
    if (GetTransform().ChildCount() > 0) radialFillImage = GetTransform().Child(0).GetComponent<Image>();
    Button::OnCreate();
}

// It would not hear of the release, and the gun would fire on.
void AttackButtonBehavior::OnDisable() {
    Button::OnDisable();
    // The test keeps a disabled button that was not held from raising a release.
    if (isButtonPressed) SetPressed(false);
}

void AttackButtonBehavior::SetPressed(bool pressed) {
    isButtonPressed = pressed;
    onStatusChanged(pressed);
}

}  // namespace Corvane
