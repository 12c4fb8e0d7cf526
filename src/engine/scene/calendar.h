#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A date and time without a zone, counted in ticks of 100 ns from the start of year 1.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;
    static constexpr std::int64_t kLastTick = 3'652'059 * kTicksPerDay - 1;  // the end of year 9999

    struct Parts {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    std::int64_t ticks = 0;

    static DateTime FromParts(const Parts& parts);
    // Reads "2026-12-26T17:05:00", with an optional fraction and "Z".
    static std::optional<DateTime> ParseIso(std::string_view text);
    // The moment, in UTC, of a text that ParseIso reads or that ends in a zone such as "+01:00". A text with neither
    // "Z" nor a zone is a local time `unmarkedZoneSeconds` ahead of UTC.
    static std::optional<DateTime> ParseIsoAsUtc(std::string_view text, int unmarkedZoneSeconds);

    Parts ToParts() const;
    std::string ToIso() const;  // "2026-12-26T17:05:00.0000000Z"
    // Of a UTC time, the local time with its zone, to the second: "2026-12-26T18:05:00+01:00".
    std::string ToLocalIso(int zoneSeconds) const;
    DateTime Midnight() const { return {ticks - ticks % kTicksPerDay}; }
    DateTime AddSeconds(double seconds) const;  // stays within years 1 to 9999
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;
};

// The wall clock. The driver and the tests replace it with one that starts at a fixed date and runs with the frames.
class Calendar {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();
    static int ZoneSeconds();  // how far local time is ahead of UTC

    // From now on the clock reads `utc` plus the real time of the frames since; local time is `zoneSeconds` ahead.
    static void Simulate(DateTime utc, int zoneSeconds = 0);
    // Makes the clock jump, forwards or backwards.
    static void Skip(double seconds);
    // Moves a simulated clock to another time zone.
    static void SetZone(int zoneSeconds);
};
