/*
 * Turns local clock readings into second counts and texts. The timestamp methods measure from one
 * shared epoch constant, which is what lets a DateTime become a timestamp and back. Of the two
 * text methods, one reads the clock and formats it run by run, while the other only fills the
 * marks of a rule from a given duration.
 */
#include "core/utilities/time_utils.h"

#include <fmt/format.h>

#include <cmath>

namespace Corvane {

namespace {

constexpr DateTime kEpoch{DateTime::kUnixEpochTicks};

std::string FormatRun(std::string_view run, const DateTime::Parts& parts) {
    const auto padded = [&run](int number) { return fmt::format("{:0{}}", number, run.size()); };
    switch (run.front()) {
        // A run of one or two letters gives the year within its century: 2031 becomes "31" for yy
        // and "2031" for yyyy.
        case 'y': return padded(run.size() <= 2 ? parts.year % 100 : parts.year);
        case 'M': return padded(parts.month);
        case 'd': return padded(parts.day);
        case 'H': return padded(parts.hour);
        case 'm': return padded(parts.minute);
        case 's': return padded(parts.second);
        default: return std::string(run);
    }
}

// The search resumes where the number was put in. Digits cannot match a mark in braces, so the
// loop moves on and ends.
void ReplaceAll(std::string& text, std::string_view mark, std::int64_t number) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        text.replace(at, mark.size(), std::to_string(number));
    }
}

}  // namespace

double TimeUtils::GetCurrentUnixTimestamp() {
    return GetUnixTimestampFromDateTime(Calendar::LocalNow());
}

double TimeUtils::GetCurrentUnixTimestampWithExtraTime(int weeks, int days, int hours, int minutes, int seconds) {
    // The 7.0 makes the sum a double before it can overflow an int. One week, one day and 2 hours
    // give 194 hours.
    const double extraHours = (7.0 * weeks + days) * 24.0 + hours;
    return GetCurrentUnixTimestamp() + (extraHours * 60.0 + minutes) * 60.0 + seconds;
}

double TimeUtils::GetCurrentDayUnixTimestamp() {
    const DateTime now = Calendar::LocalNow();
    return GetUnixTimestampFromDateTime({now.Midnight().ticks + now.ticks % DateTime::kTicksPerSecond});
}

double TimeUtils::GetUnixTimestampFromDateTime(DateTime time) {
    return time.SecondsSince(kEpoch);
}

DateTime TimeUtils::GetDateTimeFromUnixTime(double seconds) {
    return kEpoch.AddSeconds(seconds);
}

std::string TimeUtils::GetCurrentDateString(std::string_view format) {
    if (format == FORMAT_SHORT) format = "HH:mm";
    const DateTime::Parts now = Calendar::LocalNow().ToParts();
    std::string text;
    while (!format.empty()) {
        // When the run reaches the end of the format, find_first_not_of gives npos and substr
        // takes all that is left. "HH:mm" splits into "HH", ":" and "mm".
        const std::string_view run = format.substr(0, format.find_first_not_of(format.front()));
        text += FormatRun(run, now);
        format.remove_prefix(run.size());
    }
    return text;
}

std::string TimeUtils::GetFormatedTime(double minutes, std::string rule) {
    // By way of whole milliseconds, so that a rounding error does not cost a second.
    const std::int64_t seconds = std::llround(minutes * 60'000.0) / 1000;
    // For 1500.5 minutes, or 90030 seconds, {mm} is 1500 and {hh} is 25, while {s} is 30, {m} is 0
    // and {h} is 1.
    ReplaceAll(rule, "{ss}", seconds);
    ReplaceAll(rule, "{mm}", seconds / 60);
    ReplaceAll(rule, "{hh}", seconds / 3600);
    ReplaceAll(rule, "{s}", seconds % 60);
    ReplaceAll(rule, "{m}", seconds / 60 % 60);
    ReplaceAll(rule, "{h}", seconds / 3600 % 24);
    return rule;
}

}  // namespace Corvane
