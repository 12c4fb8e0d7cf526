#pragma once

#include "engine/scene/component.h"
#include "platform/haptics/haptic.h"
#include "platform/haptics/haptic_handler.h"

namespace Corvane {

// For trying the vibration service: bind each operation to a button.
class HapticTestController : public Component {
public:
    HapticHandler longHapticHandler;

    void Play() { Haptic::Play(0.3f, 1.0f); }
    void PlayLong() { longHapticHandler.Play(); }
    void PlayLight() { Haptic::Play(Haptic::HAPTIC_LIGHT); }
    void PlayMedium() { Haptic::Play(Haptic::HAPTIC_MEDIUM); }
    void PlayHard() { Haptic::Play(Haptic::HAPTIC_HARD); }
    void PlayPattern() { Haptic::Play(Haptic::PATTERN_LIGHT); }
};

}  // namespace Corvane
