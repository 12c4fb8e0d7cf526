#pragma once

#include "content/kit/kit.h"

// A canvas that stands `height` above an object, with 100 of its units to one of the world's.
Canvas& WorldSign(Object& owner, float height, Vector2 size);
// Turns it to the camera in every frame.
void KeepFacingCamera(Canvas& sign);
