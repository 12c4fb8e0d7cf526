#pragma once

#include "engine/scene/calendar.h"

namespace Corvane {

// The calendar as the game's timers read it, so that a clock change never pays a wait twice. Between two readings it
// moves by the real time that passed, from a clock that nobody sets and that counts in the background too. A clock put
// back does not take it back, and when the clock is put forward again, as much of that jump as it was put back is taken
// off; the rest counts. It never goes past a point well short of the calendar's end, so every wait still fits after
// it; a jump that would take it further does not count, and makes up for the jump back that follows it.
//
// What it has seen is kept in the preferences, also whenever the clock jumps, so that the next start goes on from
// there: after a real time that is known while the machine has not been started again, else after the time that the
// clock says has passed, counted as a jump.
class SteadyCalendar {
public:
    static DateTime UtcNow();
    // For what the player sees; every wait is measured in UTC.
    static DateTime LocalNow();

    // Into the preferences; the save controller calls it before each write.
    static void Store();
    // Forgets what it has seen, but for what was stored, as a new process would.
    static void Reset();
};

}  // namespace Corvane
