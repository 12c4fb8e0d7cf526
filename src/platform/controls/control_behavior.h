#pragma once

#include "engine/scene/event.h"
#include "engine/scene/maths.h"

namespace Corvane {

// A source of movement input: the on-screen joystick, the keyboard or a gamepad.
class IControlBehavior {
public:
    virtual ~IControlBehavior() = default;

    // The wanted direction on the ground: x to the right, z forward, y always 0. No longer than 1.
    virtual Vector3 MovementInput() const = 0;
    // True while the source counts as steering.
    virtual bool IsMovementInputNonZero() const = 0;

    virtual void EnableMovementControl() = 0;
    virtual void DisableMovementControl() = 0;
    // Drops the current input to zero.
    virtual void ResetControl() = 0;

    Event<> OnMovementInputActivated;  // raised when the source starts steering
};

}  // namespace Corvane
