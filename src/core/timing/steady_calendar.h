#pragma once

#include "engine/scene/calendar.h"

namespace Corvane {

// The calendar as the game's timers read it, so that a clock change never pays a wait twice. While the game runs, a
// clock that is put back does not go back here, and when it is put forward again, as much of that jump as it was put
// back is taken off. Time that passes in any other way, also while the game is in the background, counts in full.
class SteadyCalendar {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();

    // Forgets the jumps seen so far, as a new process would.
    static void Reset();
};

}  // namespace Corvane
