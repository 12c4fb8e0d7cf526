#pragma once

#include "engine/scene/real_clock.h"

// Time that passes without frames, as while the game is in the background or closed. The simulated calendar runs with
// the real clock, so both move on; `Calendar::Skip` is the clock being changed instead.
inline void PassTime(double seconds) {
    RealClock::Pass(seconds);
}
