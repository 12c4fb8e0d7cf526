#pragma once

#include "core/save/save_object.h"

namespace Corvane {

// The save object "haptic": the player's vibration switch.
class HapticSave : public ISaveObject {
public:
    bool IsActive = true;

    FIELDS(IsActive)
};

}  // namespace Corvane
