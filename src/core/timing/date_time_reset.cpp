#include "core/timing/date_time_reset.h"

#include <fmt/format.h>

#include "engine/canvas/text/text.h"
#include "engine/scene/calendar.h"

namespace Halvek {

namespace {

constexpr double kSecondsPerDay = 86'400.0;
constexpr float kTick = 1.0f;  // seconds

std::string ClockText(int seconds) {
    if (seconds < 0) return " 00:00";
    const std::string minutesAndSeconds = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return seconds < 3600 ? minutesAndSeconds : fmt::format("{:02}:{}", seconds / 3600, minutesAndSeconds);
}

}  // namespace

void DateTimeReset::Restart() {
    const DateTime now = Calendar::LocalNow();
    fullTime = kSecondsPerDay - now.SecondsSince(now.Midnight()) + kTick;
    timeCd.StartCountdown(kTick);
}

void DateTimeReset::OnFrame() {
    timeCd.Countdowning();
    if (!timeCd.IsTimeOut()) return;

    if (fullTime > 0.0) {
        fullTime -= kTick;
        timeCd.StartCountdown(kTick);
        timeText->SetText(preDes + ClockText(TruncateToInt(fullTime)));
    } else {
        Restart();
        if (onCompleted) onCompleted->Execute();
    }
}

}  // namespace Halvek
