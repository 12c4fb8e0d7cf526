#pragma once

#include "engine/scene/object.h"
#include "tween/tween.h"

// Makes tweens run, for a test that does not go through the start-up modules.
inline void StartTweenEngine() {
    Object::Create("Tween").AddComponent<Corvane::Tween>().Init(300, 30, 0);
}
