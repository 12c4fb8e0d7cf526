#pragma once

#include "core/timing/steady_calendar.h"
#include "engine/scene/component.h"

namespace Halvek {

// A stopwatch on the timers' calendar, in minutes, which neither a clock change nor a time zone moves.
class CountTimer : public Component {
public:
    static double cTime() { return Corvane::SteadyCalendar::UtcNow().SecondsSince(DateTime()) / 60.0; }

    void StartCount() { timeStart = cTime(); }
    double GetUseTime() const { return cTime() - timeStart; }

private:
    double timeStart = 0.0;
};

}  // namespace Halvek
