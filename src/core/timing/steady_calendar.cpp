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
// Room left before the calendar's end, for the waits that start there. A clock's step goes no further.
constexpr double kRoomAtTheEndSeconds = 100 * 365.25 * 86'400.0;
// No step of the clock can be longer than the calendar.
constexpr double kLongestJumpSeconds = static_cast<double>(DateTime::kLastTick) / DateTime::kTicksPerSecond;

constexpr std::string_view kNowKey = "SteadyClockNow";
constexpr std::string_view kSeenKey = "SteadyClockSeen";
constexpr std::string_view kBootKey = "SteadyClockBoot";
// Written by earlier versions, which kept no time of their own: theirs was the clock plus this.
constexpr std::string_view kBehindKey = "SteadyClockBehind";

const DateTime kLatest = DateTime{DateTime::kLastTick}.AddSeconds(-kRoomAtTheEndSeconds);

struct Reading {
    DateTime wall;  // UTC
    double real = 0.0;
};

struct State {
    DateTime now;  // UTC, at the reading `seen`
    Reading seen;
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
bool IsWithinReach(DateTime time) {
    return time <= kLatest.AddSeconds(kRoomAtTheEndSeconds / 2);
}

// What it had reached at the stored reading `seen`; earlier versions kept only how far the clock was behind.
std::optional<DateTime> StoredNow(DateTime seen) {
    if (const std::optional<DateTime> time = DateTime::ParseIso(Preferences::GetString(kNowKey))) {
        return IsWithinReach(*time) ? time : std::nullopt;
    }
    const DateTime earlier =
        seen.AddSeconds(std::max(StoredSeconds(kBehindKey, kLongestJumpSeconds).value_or(0.0), 0.0));
    return IsWithinReach(earlier) ? std::optional(earlier) : std::nullopt;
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
    Preferences::DeleteKey(kBehindKey);
    if (!RealClock::BootId().empty()) {
        Preferences::SetString(kBootKey, fmt::format("{} {}", kept.seen.real, RealClock::BootId()));
    }
}

bool IsClockChanged(const Reading& from, const Reading& to) {
    const double real = std::max(to.real - from.real, 0.0);
    return std::abs(to.wall.SecondsSince(from.wall) - real) > kToleranceSeconds;
}

// Moves the state on by the real time to a reading; a change of the clock in between counts for nothing. True when
// there was one.
bool Advance(State& from, const Reading& to) {
    const bool isChanged = IsClockChanged(from.seen, to);
    from.now = from.now.AddSeconds(std::max(to.real - from.seen.real, 0.0));
    from.seen = to;
    return isChanged;
}

// With the machine started again since the stored reading, its real time is not known, and the clock's own step since
// is all there is. A step back counts for nothing. A step forward counts only as far as it takes the clock ahead of
// the calendar: first it makes up for a clock that was behind, as when one put back is put right. Neither counts a
// step that would take the calendar past the latest time.
DateTime AfterAnUnknownTime(const State& stored, DateTime wall) {
    const double ahead = std::max(stored.seen.wall.SecondsSince(stored.now), 0.0);
    const DateTime counted = wall.AddSeconds(-ahead);
    return counted > stored.now && counted <= kLatest ? counted : stored.now;
}

State Resume(const Reading& now) {
    const State fresh{std::min(now.wall, kLatest), now};
    const std::optional<DateTime> seen = DateTime::ParseIso(Preferences::GetString(kSeenKey));
    if (!seen) return fresh;
    const std::optional<DateTime> steady = StoredNow(*seen);
    if (!steady) return fresh;

    const std::optional<double> realThen = StoredRealTimeOfThisBoot();
    State resumed{*steady, {*seen, now.real}};
    if (realThen && *realThen <= now.real) {
        resumed.seen.real = *realThen;
        if (Advance(resumed, now)) Keep(resumed);
    } else {
        resumed.now = AfterAnUnknownTime(resumed, now.wall);
        resumed.seen = now;
        Keep(resumed);
    }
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
