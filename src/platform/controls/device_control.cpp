/*
 * Turns a raw direction into a ground vector and raises an event when steering begins.
 */
#include "platform/controls/device_control.h"

#include <utility>

namespace Corvane {
namespace {

constexpr float kSteeringThreshold = 0.1f;

}  // namespace

void DeviceControl::Init() {
    const bool isInForce = Control::GetInputType() == inputType;
    SetEnabled(isInForce);
    if (!isInForce) return;
    Control::SetControl(this);
    isMovementControlActive = true;
}

void DeviceControl::ResetControl() {
    isMovementInputNonZero = false;
    movementInput = kZero;
}

void DeviceControl::Steer(Vector2 direction) {
    movementInput = ClampLength(Vector3(direction.x, 0.0f, direction.y), 1.0f);
    // The exchange gives the previous state, so the event marks the crossing: lengths of 0.05, 0.3
    // and 0.5 in a row raise it once, at 0.3.
    const bool wasSteering = std::exchange(isMovementInputNonZero, Length(movementInput) > kSteeringThreshold);
    if (isMovementInputNonZero && !wasSteering) OnMovementInputActivated();
}

}  // namespace Corvane
