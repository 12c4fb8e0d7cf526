#include "core/timing/steady_calendar.h"

#include <gtest/gtest.h>

#include "core/save/save_controller.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/real_clock.h"
#include "engine/storage/preferences.h"
#include "support/frames.h"

using namespace Corvane;

namespace {

constexpr double kHour = 3600.0;  // seconds
constexpr double kDay = 24 * kHour;

// From the clock's time to the year 9999 or to 1970.
double HoursTo(int year) {
    return DateTime::FromParts({.year = year}).SecondsSince(Calendar::UtcNow()) / kHour;
}

// Each step is read once it is done, as a timer on screen would.
struct Step {
    double clockHours = 0.0;  // a jump of the clock
    double realSeconds = 0.0;
    enum class Way { Frames, OneFrame, Background } way = Way::Frames;
};

void Take(const Step& step) {
    Calendar::Skip(step.clockHours * kHour);
    switch (step.way) {
        case Step::Way::Frames: RunSeconds(static_cast<float>(step.realSeconds)); break;
        case Step::Way::OneFrame: FrameLoop::Step(static_cast<float>(step.realSeconds)); break;
        case Step::Way::Background: RealClock::Pass(step.realSeconds); break;
    }
    SteadyCalendar::UtcNow();
}

// As a new player.
void ForgetEverything() {
    for (const char* key : {"SteadyClockNow", "SteadyClockSeen", "SteadyClockBehind", "SteadyClockBoot"}) {
        Preferences::DeleteKey(key);
    }
    SteadyCalendar::Reset();
}

TEST(SteadyCalendar, MovesByRealTimeAndByWhatAJumpForwardDoesNotMakeUpFor) {
    using enum Step::Way;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        double seconds;  // that it moves on
    };
    const Case cases[] = {
        {"a day forward", {{24}}, kDay},
        {"two days back and forward again", {{-48}, {48}}, 0},
        {"back a day and forward two", {{-24}, {48}}, kDay},
        {"to 1970 for an hour and back", {{HoursTo(1970), kHour}, {-HoursTo(1970)}}, kHour},
        {"to 9999 for a minute and back", {{HoursTo(9999), 60}, {-HoursTo(9999)}}, 60},
        {"to 9999 and back, and a day forward", {{HoursTo(9999)}, {-HoursTo(9999)}, {24}}, kDay},
        {"back an hour, and a frame of 30 s", {{-1}, {0, 30, OneFrame}}, 30},
        {"back an hour, and two hours in the background", {{-1}, {0, 2 * kHour, Background}}, 2 * kHour},
        {"back an hour, two hours in the background, and forward again",
         {{-1}, {0, 2 * kHour, Background}, {1}},
         2 * kHour},
        {"two hours in the background", {{0, 2 * kHour, Background}}, 2 * kHour},
    };
    for (const Case& test : cases) {
        ForgetEverything();
        const DateTime before = SteadyCalendar::UtcNow();
        for (const Step& step : test.steps) Take(step);
        EXPECT_NEAR(SteadyCalendar::UtcNow().SecondsSince(before), test.seconds, 1.0) << test.what;
        EXPECT_LT(SteadyCalendar::UtcNow(), DateTime::FromParts({.year = 9900})) << test.what;
    }
}

// As the game quits: what has changed is saved, and the next start reads the files anew. With the machine started
// again in between, the real time since is not known.
void QuitAndStart(bool isMachineStarted, const Step& closed) {
    FrameLoop::SetFocus(false);
    FrameLoop::AnnounceQuit();
    SaveController::UnloadStatic();
    Calendar::Skip(closed.clockHours * kHour);
    RealClock::Pass(closed.realSeconds);
    Preferences::Reload();
    if (isMachineStarted) Preferences::DeleteKey("SteadyClockBoot");
    SteadyCalendar::Reset();
    SaveController::Init();
    FrameLoop::SetFocus(true);
}

TEST(SteadyCalendar, NeverGoesBackAcrossAQuitNorOpensAWaitThatRealTimeWouldNot) {
    struct Case {
        const char* what;
        double hoursBeforeQuit;
        Step closed;
        double hoursAfterStart;
        double seconds;  // that it moves on from the quit
        double secondsAfterMachineStart;
    };
    const Case cases[] = {
        {"put back an hour", -1, {}, 0, 0, 0},
        {"put back an hour, and forward again once started", -1, {}, 1, 0, 0},
        {"put back two days, and forward again while closed", -48, {48}, 0, 0, 0},
        {"put back two days while closed, and forward again once started", 0, {-48}, 48, 0, 0},
        {"put forward a day while closed", 0, {24}, 0, kDay, kDay},
        {"closed for an hour", 0, {0, kHour}, 0, kHour, kHour},
        {"put back an hour, and closed for two", -1, {0, 2 * kHour}, 0, 2 * kHour, kHour},
    };
    for (const bool isMachineStarted : {false, true}) {
        for (const Case& test : cases) {
            ForgetEverything();
            SaveController::Init();
            SaveController::Save(true, false);
            RunSeconds(600.0f);  // with nothing to save
            Take({test.hoursBeforeQuit});
            const DateTime before = SteadyCalendar::UtcNow();
            QuitAndStart(isMachineStarted, test.closed);
            Take({test.hoursAfterStart});
            EXPECT_NEAR(SteadyCalendar::UtcNow().SecondsSince(before),
                        isMachineStarted ? test.secondsAfterMachineStart : test.seconds, 1.0)
                << test.what << (isMachineStarted ? ", the machine started again" : "");
            SaveController::UnloadStatic();
        }
    }
}

// None of them can the game have written; each would hold the clock at the calendar's end, or every jump back.
TEST(SteadyCalendar, AStoredValueThatCannotBeTheGamesReadsAsNone) {
    const std::pair<const char*, const char*> cases[] = {
        {"SteadyClockBehind", "1e300"},
        {"SteadyClockBehind", "inf"},
        {"SteadyClockBehind", "nan"},
        {"SteadyClockBehind", "-1e300"},
        {"SteadyClockBehind", "1e19"},
        {"SteadyClockBehind", "a while"},
        {"SteadyClockNow", "9999-12-31T23:59:59Z"},
        {"SteadyClockNow", "inf"},
        {"SteadyClockSeen", "-1e300"},
        {"SteadyClockBoot", "inf x"},
    };
    for (const auto& [key, value] : cases) {
        SteadyCalendar::Store();
        Preferences::SetString(key, value);
        SteadyCalendar::Reset();
        EXPECT_NEAR(SteadyCalendar::UtcNow().SecondsSince(Calendar::UtcNow()), 0.0, 60.0) << key << " " << value;
        const DateTime before = SteadyCalendar::UtcNow();
        Take({24});
        EXPECT_NEAR(SteadyCalendar::UtcNow().SecondsSince(before), kDay, 1.0) << key << " " << value;
    }
}

}  // namespace
