#include "core/timing/steady_calendar.h"

#include <algorithm>
#include <optional>

#include "engine/scene/game_time.h"

namespace Corvane {
namespace {

// A frame's calendar step may differ a little from its real one; only more than this is a change of the clock.
constexpr double kToleranceSeconds = 2.0;

struct Reading {
    DateTime utc;
    double real = 0.0;  // unscaled seconds
};

std::optional<Reading> last;
double offsetSeconds = 0.0;  // added to the calendar
double debtSeconds = 0.0;    // how far the clock has been put back and not yet forward again

void Follow() {
    const Reading now{Calendar::UtcNow(), Time::PreciseUnscaledNow()};
    if (last) {
        const double jump = now.utc.SecondsSince(last->utc) - (now.real - last->real);
        if (jump < -kToleranceSeconds) {
            offsetSeconds -= jump;
            debtSeconds -= jump;
        } else if (jump > kToleranceSeconds && debtSeconds > 0.0) {
            const double takenBack = std::min(jump, debtSeconds);
            offsetSeconds -= takenBack;
            debtSeconds -= takenBack;
        }
    }
    last = now;
}

}  // namespace

DateTime SteadyCalendar::UtcNow() {
    Follow();
    return Calendar::UtcNow().AddSeconds(offsetSeconds);
}

DateTime SteadyCalendar::LocalNow() {
    Follow();
    return Calendar::LocalNow().AddSeconds(offsetSeconds);
}

void SteadyCalendar::Reset() {
    last.reset();
    offsetSeconds = 0.0;
    debtSeconds = 0.0;
}

}  // namespace Corvane
