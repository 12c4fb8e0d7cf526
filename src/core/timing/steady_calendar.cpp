#include "core/timing/steady_calendar.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/scene/game_time.h"
#include "engine/storage/preferences.h"

namespace Corvane {
namespace {

// A frame's calendar step may differ a little from its real one; only more than this is a change of the clock.
constexpr double kToleranceSeconds = 2.0;

// What the last run saw, so that a clock put back while the game was closed, and forward again before the next
// start, is caught too.
constexpr std::string_view kSeenKey = "SteadyClockSeen";
constexpr std::string_view kBehindKey = "SteadyClockBehind";

struct Reading {
    DateTime utc;
    double real = 0.0;  // unscaled seconds
};

std::optional<Reading> last;
// How far the clock has been put back and not yet forward again, which is added to it.
double behindSeconds = 0.0;

void Account(double jump) {
    if (jump < -kToleranceSeconds) {
        behindSeconds -= jump;
    } else if (jump > kToleranceSeconds) {
        behindSeconds -= std::min(jump, behindSeconds);
    }
}

double StoredSeconds(std::string_view key) {
    const std::string text = Preferences::GetString(key);
    double seconds = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    return error == std::errc() && end == text.data() + text.size() && seconds >= 0.0 ? seconds : 0.0;
}

// Nothing is known of the time that really passed while the game was closed, so a clock behind the one last seen has
// surely been put back, and one ahead of it may have been put forward.
void Resume(const Reading& now) {
    behindSeconds = StoredSeconds(kBehindKey);
    if (const std::optional<DateTime> seen = DateTime::ParseIso(Preferences::GetString(kSeenKey))) {
        Account(now.utc.SecondsSince(*seen));
    }
}

void Follow() {
    const Reading now{Calendar::UtcNow(), Time::PreciseUnscaledNow()};
    if (last) {
        Account(now.utc.SecondsSince(last->utc) - (now.real - last->real));
    } else {
        Resume(now);
    }
    last = now;
}

}  // namespace

DateTime SteadyCalendar::UtcNow() {
    Follow();
    return Calendar::UtcNow().AddSeconds(behindSeconds);
}

DateTime SteadyCalendar::LocalNow() {
    Follow();
    return Calendar::LocalNow().AddSeconds(behindSeconds);
}

void SteadyCalendar::Store() {
    Follow();
    Preferences::SetString(kSeenKey, last->utc.ToIso());
    Preferences::SetString(kBehindKey, fmt::format("{}", behindSeconds));
}

void SteadyCalendar::Reset() {
    last.reset();
    behindSeconds = 0.0;
}

}  // namespace Corvane
