#pragma once

#include <string>
#include <string_view>

#include "engine/scene/calendar.h"

namespace Corvane {

// Timestamps and time texts. A timestamp counts seconds from the start of 1970 on the local clock, with no time zone.
class TimeUtils {
public:
    static constexpr std::string_view FORMAT_FULL = "d/M/yyyy HH:mm:ss";
    static constexpr std::string_view FORMAT_SHORT = "t";  // the same as "HH:mm"

    static double GetCurrentUnixTimestamp();
    static double GetCurrentUnixTimestampWithExtraTime(int weeks, int days, int hours, int minutes, int seconds);
    // Of the last midnight, plus the fraction of the present second.
    static double GetCurrentDayUnixTimestamp();
    static double GetUnixTimestampFromDateTime(DateTime time);
    static DateTime GetDateTimeFromUnixTime(double seconds);

    // In the format, a run of y, M, d, H, m or s is that part of the date, padded with zeros to the run's length.
    static std::string GetCurrentDateString(std::string_view format);
    // In the rule, {hh}, {mm} and {ss} are the whole duration in that unit; {h}, {m} and {s} are its parts on a clock.
    static std::string GetFormatedTime(double minutes, std::string rule);
};

}  // namespace Corvane
