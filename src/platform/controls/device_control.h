#pragma once

#include "engine/scene/component.h"
#include "platform/controls/control.h"

namespace Corvane {

// What the keyboard and the gamepad share as sources of movement: each turns a direction into the movement vector.
class DeviceControl : public Component, public IControlBehavior {
public:
    // Becomes the current source if its type is the one in force, and switches itself off otherwise.
    void Init();

    Vector3 MovementInput() const override { return movementInput; }
    bool IsMovementInputNonZero() const override { return isMovementInputNonZero; }
    bool IsMovementControlActive() const { return isMovementControlActive; }

    void EnableMovementControl() override { isMovementControlActive = true; }
    void DisableMovementControl() override { isMovementControlActive = false; }
    void ResetControl() override;

protected:
    explicit DeviceControl(InputType type) : inputType(type) {}

    // x to the right and y forward, of any length.
    void Steer(Vector2 direction);

    Vector3 movementInput = kZero;

private:
    InputType inputType;
    bool isMovementInputNonZero = false;
    bool isMovementControlActive = false;
};

}  // namespace Corvane
