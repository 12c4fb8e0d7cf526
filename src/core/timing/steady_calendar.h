#pragma once

#include "engine/scene/calendar.h"

namespace Corvane {

// The calendar as the game's timers read it, so that a clock change never pays a wait twice. A clock that is put back
// does not go back here, and when it is put forward again, as much of that jump as it was put back is taken off. Time
// that passes in any other way, also while the game is in the background or closed, counts in full. What it has seen
// is kept in the preferences, so a clock changed while the game was closed is caught at the next start.
class SteadyCalendar {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();

    // Into the preferences; the save controller calls it before each write.
    static void Store();
    // Forgets what it has seen, but for what was stored, as a new process would.
    static void Reset();
};

}  // namespace Corvane
