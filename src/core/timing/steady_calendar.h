#pragma once

#include "engine/scene/calendar.h"

namespace Corvane {

// The calendar as the game's timers read it, so that no change of the clock opens a wait early or pays one twice. It
// starts at the clock's time and moves by the real time that passes, from a clock that nobody sets and that counts in
// the background too. A clock put forward or back while the game runs counts for nothing.
//
// What it has seen is kept in the preferences whenever the clock changes, at every focus loss and before every save,
// so that the next start goes on from there. While the machine has not been started again, the real time since is
// known and is all that counts. After a machine start it is not: then the clock's step since counts when it is
// forward, less how far the clock was ahead of the calendar, and never so far that it nears the calendar's end.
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
