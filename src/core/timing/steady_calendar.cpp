#include "core/timing/steady_calendar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/scene/frame_loop.h"
#include "engine/scene/real_clock.h"
#include "engine/storage/preferences.h"

namespace Corvane {
namespace {

// A reading's calendar step may differ a little from its real one; only more than this is a change of the clock.
constexpr double kToleranceSeconds = 2.0;
// Room left before the calendar's end, for the waits that start there. A jump goes no further.
constexpr double kRoomAtTheEndSeconds = 100 * 365.25 * 86'400.0;
// No jump can be longer than the calendar.
constexpr double kLongestJumpSeconds = static_cast<double>(DateTime::kLastTick) / DateTime::kTicksPerSecond;

constexpr std::string_view kNowKey = "SteadyClockNow";
constexpr std::string_view kSeenKey = "SteadyClockSeen";
constexpr std::string_view kBehindKey = "SteadyClockBehind";
constexpr std::string_view kBootKey = "SteadyClockBoot";

const DateTime kLatest = DateTime{DateTime::kLastTick}.AddSeconds(-kRoomAtTheEndSeconds);

struct Reading {
    DateTime wall;  // UTC
    double real = 0.0;
};

struct State {
    DateTime now;  // UTC, at the reading `seen`
    Reading seen;
    // How far the clock has been put back and not yet forward again. Below 0, how far it was put forward past the
    // latest time, which a jump back makes up for first.
    double behind = 0.0;
};

std::optional<State> state;
double keptAt = 0.0;  // the real time of what was last kept

std::optional<double> StoredSeconds(std::string_view key, double limit) {
    const std::string text = Preferences::GetString(key);
    double seconds = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    if (!isWhole || !std::isfinite(seconds) || std::abs(seconds) > limit) return std::nullopt;
    return seconds;
}

// Real time may take it a little past the latest time.
std::optional<DateTime> StoredNow() {
    const std::optional<DateTime> time = DateTime::ParseIso(Preferences::GetString(kNowKey));
    if (!time || *time > kLatest.AddSeconds(kRoomAtTheEndSeconds / 2)) return std::nullopt;
    return time;
}

// "SECONDS BOOT": the real clock at the reading, and the machine's start that it counts from.
std::optional<double> StoredRealTimeOfThisBoot() {
    const std::string text = Preferences::GetString(kBootKey);
    const std::size_t space = text.find(' ');
    if (RealClock::BootId().empty() || space == std::string::npos || text.substr(space + 1) != RealClock::BootId()) {
        return std::nullopt;
    }
    double seconds = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + space, seconds);
    if (error != std::errc() || end != text.data() + space || !std::isfinite(seconds) || seconds < 0.0) {
        return std::nullopt;
    }
    return seconds;
}

void Keep(const State& kept) {
    keptAt = kept.seen.real;
    Preferences::SetString(kNowKey, kept.now.ToIso());
    Preferences::SetString(kSeenKey, kept.seen.wall.ToIso());
    Preferences::SetString(kBehindKey, fmt::format("{}", kept.behind));
    if (!RealClock::BootId().empty()) {
        Preferences::SetString(kBootKey, fmt::format("{} {}", kept.seen.real, RealClock::BootId()));
    }
}

// Moves the state on to a reading; true when the clock was changed in between.
bool Advance(State& from, const Reading& to) {
    const double real = std::max(to.real - from.seen.real, 0.0);
    const double jump = to.wall.SecondsSince(from.seen.wall) - real;
    double counted = 0.0;
    if (jump < -kToleranceSeconds) {
        from.behind = std::min(from.behind - jump, kLongestJumpSeconds);
    } else if (jump > kToleranceSeconds) {
        const double madeUp = std::clamp(from.behind, 0.0, jump);
        from.behind -= madeUp;
        counted = jump - madeUp;
    }
    const DateTime moved = from.now.AddSeconds(real);
    if (counted > kLatest.SecondsSince(moved)) {
        from.behind = std::max(from.behind - counted, -kLongestJumpSeconds);
        counted = 0.0;
    }
    from.now = moved.AddSeconds(counted);
    from.seen = to;
    return std::abs(jump) > kToleranceSeconds;
}

// The real time since the stored reading is known only while the machine has not been started again. Otherwise
// the clock's own step is all there is, and it counts as a jump: what a clock put back before takes off.
State Resume(const Reading& now) {
    const State fresh{std::min(now.wall, kLatest), now, 0.0};
    const std::optional<DateTime> seen = DateTime::ParseIso(Preferences::GetString(kSeenKey));
    if (!seen) return fresh;

    const double behind = StoredSeconds(kBehindKey, kLongestJumpSeconds).value_or(0.0);
    // Earlier versions kept no time of their own: it was the clock plus what it was behind, and may have been held at
    // the calendar's end.
    std::optional<DateTime> steady = StoredNow();
    if (!steady) steady = seen->AddSeconds(std::max(behind, 0.0));
    if (*steady > kLatest.AddSeconds(kRoomAtTheEndSeconds / 2)) return fresh;

    const std::optional<double> realThen = StoredRealTimeOfThisBoot();
    const double real = realThen && *realThen <= now.real ? now.real - *realThen : 0.0;
    State resumed{*steady, {*seen, now.real - real}, behind};
    if (Advance(resumed, now)) Keep(resumed);
    return resumed;
}

State& Follow();

// A focus loss comes before every quit, and what it keeps the quit's save writes, even with nothing else to save. It
// may also be the last that a game sent to the background does.
void OnFocusChanged(bool hasFocus) {
    if (!hasFocus && state && RealClock::Now() - keptAt > kToleranceSeconds) Keep(Follow());
}

State& Follow() {
    const Reading now{Calendar::UtcNow(), RealClock::Now()};
    if (!state) {
        [[maybe_unused]] static const bool isListening = (FrameLoop::AddFocusListener(&OnFocusChanged), true);
        state = Resume(now);
        keptAt = now.real;
    } else if (Advance(*state, now)) {
        Keep(*state);  // so that a quit, with nothing else to save, writes it too
    }
    return *state;
}

}  // namespace

DateTime SteadyCalendar::UtcNow() {
    return Follow().now;
}

DateTime SteadyCalendar::LocalNow() {
    return UtcNow().AddSeconds(Calendar::ZoneSeconds());
}

void SteadyCalendar::Store() {
    Keep(Follow());
}

void SteadyCalendar::Reset() {
    state.reset();
}

}  // namespace Corvane
