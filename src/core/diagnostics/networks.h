/*
 * Asks the current device whether the internet can be reached, and caches nothing.
 */
#pragma once

#include "engine/device/device.h"

namespace Halvek {

class Networks {
public:
    static bool IsInternetAvaiable() { return Device::Current().IsInternetReachable(); }
};

using Networker = Networks;

}  // namespace Halvek
