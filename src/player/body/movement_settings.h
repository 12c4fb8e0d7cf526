#pragma once

#include "core/values/duo_types.h"
#include "engine/storage/record.h"

namespace Corvane::Brakkan {

// How a character moves. Each model has one set for running freely and one for while it aims.
struct MovementSettings {
    float RotationSpeed = 0.0f;    // the share of the remaining turn that is made in a second
    float MoveSpeed = 0.0f;        // units a second across the screen; up and down it the camera's pitch adds to that
    float Acceleration = 0.0f;     // units a second squared
    DuoFloat AnimationMultiplier;  // the run clip's speed, from standing to full speed

    FIELDS(RotationSpeed, MoveSpeed, Acceleration, AnimationMultiplier)
};

}  // namespace Corvane::Brakkan
