#pragma once

#include "core/save/save_object.h"

namespace Corvane {

// The save object "advertisement_forced_ad": whether the player gets advertisements that they did not ask for.
struct AdSave : ISaveObject {
    bool IsForcedAdEnabled = true;
    FIELDS(IsForcedAdEnabled)
};

}  // namespace Corvane
