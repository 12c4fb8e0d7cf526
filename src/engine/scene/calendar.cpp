/*
 * Converts tick counts to and from calendar fields and ISO text, and tells the current time from
 * the system clock or a simulated one. Parsing fills Parts, checks them and turns them into ticks;
 * formatting goes back through ToParts, which clamps to years 1 to 9999. The Calendar functions
 * share the optional simulation and the skipped seconds: UtcNow combines them, and LocalNow adds
 * the zone.
 */
#include "engine/scene/calendar.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/scene/maths.h"
#include "engine/scene/real_clock.h"

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

struct Simulation {
    // The UTC time at which RealClock::Now() would read 0.
    DateTime atTimeZero;
    int zoneSeconds = 0;
};

std::optional<Simulation> simulation;
double skippedSeconds = 0.0;

// Does not check the date; ParseIso asks ok() itself before using it.
std::chrono::year_month_day DateOf(const DateTime::Parts& parts) {
    return std::chrono::year(parts.year) / parts.month / parts.day;
}

// The offset in force at this moment, daylight saving included.
long SystemZoneSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

}  // namespace

DateTime DateTime::FromParts(const Parts& parts) {
    // Days count from 1970-01-01 and are negative before it; kUnixEpochTicks moves the origin to
    // year 1.
    const std::int64_t days = std::chrono::sys_days(DateOf(parts)).time_since_epoch().count();
    const std::int64_t seconds = (parts.hour * 60 + parts.minute) * 60 + parts.second;
    return {kUnixEpochTicks + days * kTicksPerDay + seconds * kTicksPerSecond};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Parts parts;
    int used = 0;
    // The %n stores the characters read and is not counted, so a full match gives 6 fields. Widths
    // are upper limits: "2026-1-2T3:4:5" also matches, with `used` at 14.
    const int fields = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &parts.year, &parts.month,
                                   &parts.day, &parts.hour, &parts.minute, &parts.second, &used);
    const auto within = [](int value, int limit) { return value >= 0 && value < limit; };
    // ok() refuses days that do not exist, such as 30 February.
    if (fields != 6 || parts.year < 1 || !DateOf(parts).ok()) return std::nullopt;
    if (!within(parts.hour, 24) || !within(parts.minute, 60) || !within(parts.second, 60)) return std::nullopt;

    DateTime result = FromParts(parts);
    text.remove_prefix(used);
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        // The unit shrinks from 1,000,000 ticks to 1 and then 0, so digits after the seventh are
        // read but add nothing. ".25" adds 2,000,000 + 500,000 ticks.
        for (std::int64_t unit = kTicksPerSecond / 10; !text.empty() && within(text[0] - '0', 10); unit /= 10) {
            result.ticks += (text[0] - '0') * unit;
            text.remove_prefix(1);
        }
    }
    if (!text.empty() && text != "Z") return std::nullopt;
    return result;
}

std::optional<DateTime> DateTime::ParseIsoAsUtc(std::string_view text, int unmarkedZoneSeconds) {
    constexpr std::size_t kZoneLength = std::string_view("+01:00").size();
    int zoneSeconds = text.ends_with('Z') ? 0 : unmarkedZoneSeconds;
    if (text.size() > kZoneLength) {
        const std::string_view zone = text.substr(text.size() - kZoneLength);
        int hours = 0;
        int minutes = 0;
        char colon = 0;
        int used = 0;
        // The colon test keeps the end of a bare date, such as "-12-26", from passing as a zone,
        // and `used` must cover all five characters after the sign.
        const bool isZone =
            (zone[0] == '+' || zone[0] == '-') &&
            std::sscanf(std::string(zone.substr(1)).c_str(), "%2d%c%2d%n", &hours, &colon, &minutes, &used) == 3 &&
            used == 5 && colon == ':' && hours >= 0 && hours < 24 && minutes >= 0 && minutes < 60;
        if (isZone) {
            zoneSeconds = (zone[0] == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
            text.remove_suffix(kZoneLength);
            // ParseIso would accept the remaining "Z", so a text with both marks has to be refused
            // here.
            if (text.ends_with('Z')) return std::nullopt;
        }
    }
    const std::optional<DateTime> written = ParseIso(text);
    if (!written) return std::nullopt;
    // Local time is ahead of UTC by the zone, so it is subtracted: 18:05 at +01:00 is 17:05 UTC.
    return written->AddSeconds(-zoneSeconds);
}

DateTime::Parts DateTime::ToParts() const {
    const std::int64_t valid = Clamp<std::int64_t>(ticks, 0, kLastTick);
    // Whole days are divided out before the epoch is taken off, so dates before 1970 do not round
    // towards zero.
    const std::chrono::days days(valid / kTicksPerDay - kUnixEpochTicks / kTicksPerDay);
    const std::chrono::year_month_day date{std::chrono::sys_days(days)};
    const int seconds = static_cast<int>(valid % kTicksPerDay / kTicksPerSecond);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = seconds / 3600,
            .minute = seconds / 60 % 60,
            .second = seconds % 60};
}

std::string DateTime::ToIso() const {
    const Parts parts = ToParts();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", parts.year, parts.month, parts.day, parts.hour,
                       parts.minute, parts.second, Clamp<std::int64_t>(ticks, 0, kLastTick) % kTicksPerSecond);
}

std::string DateTime::ToLocalIso(int zoneSeconds) const {
    const Parts parts = AddSeconds(zoneSeconds).ToParts();
    // The sign is printed separately, so the parts come from the absolute value: -19,800 seconds
    // is 330 minutes, written "-05:30".
    const int zoneMinutes = std::abs(zoneSeconds) / 60;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", parts.year, parts.month, parts.day,
                       parts.hour, parts.minute, parts.second, zoneSeconds < 0 ? '-' : '+', zoneMinutes / 60,
                       zoneMinutes % 60);
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr auto kWholeRange = static_cast<double>(kLastTick);
    // Clamping before rounding keeps huge values within what llround can return. Both terms of the
    // sum below are then at most about 3.2e18 in size, so it fits in 64 bits.
    const std::int64_t step = std::llround(Clamp(seconds * kTicksPerSecond, -kWholeRange, kWholeRange));
    return {Clamp<std::int64_t>(Clamp<std::int64_t>(ticks, 0, kLastTick) + step, 0, kLastTick)};
}

double DateTime::SecondsSince(DateTime earlier) const {
    const auto valid = [](DateTime time) { return Clamp<std::int64_t>(time.ticks, 0, kLastTick); };
    // Subtracts as integers first, because a double cannot hold every tick count of this size
    // exactly.
    return static_cast<double>(valid(*this) - valid(earlier)) / kTicksPerSecond;
}

DateTime Calendar::UtcNow() {
    if (simulation) return simulation->atTimeZero.AddSeconds(RealClock::Now() + skippedSeconds);
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime{DateTime::kUnixEpochTicks + sinceEpoch.count()}.AddSeconds(skippedSeconds);
}

DateTime Calendar::LocalNow() {
    return UtcNow().AddSeconds(ZoneSeconds());
}

int Calendar::ZoneSeconds() {
    return simulation ? simulation->zoneSeconds : static_cast<int>(SystemZoneSeconds());
}

void Calendar::Simulate(DateTime utc, int zoneSeconds) {
    RealClock::Simulate();
    // Takes off the real time already run, so the clock reads `utc` now: if Now() is 5, time zero
    // lies 5 seconds before `utc`. RealClock must be switched first, since Now() is read here.
    simulation = {utc.AddSeconds(-RealClock::Now()), zoneSeconds};
    skippedSeconds = 0.0;
}

void Calendar::SetZone(int zoneSeconds) {
    // Does nothing while the system clock is in use.
    if (simulation) simulation->zoneSeconds = zoneSeconds;
}

void Calendar::Skip(double seconds) {
    // Skips add up and apply to the system clock too; Simulate resets them.
    skippedSeconds += seconds;
}
