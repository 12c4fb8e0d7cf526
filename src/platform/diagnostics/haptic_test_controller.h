#pragma once

#include "engine/scene/component.h"
#include "platform/haptics/haptic_handler.h"

namespace Corvane {

// For trying the vibration service: bind each operation to a button.
class HapticTestController : public Component {
public:
    HapticHandler longHapticHandler;

    void Play();
    void PlayLong();
    void PlayLight();
    void PlayMedium();
    void PlayHard();
    void PlayPattern();
};

}  // namespace Corvane
