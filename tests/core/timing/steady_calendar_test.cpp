/*
 * Checks that the steady calendar follows real time while the player moves the system clock,
 * within a session, across a quit, and with damaged stored values. Tables of cases list clock
 * jumps and stretches of real time together with the seconds the calendar should move on. Take
 * plays one such step, QuitAndStart plays a closed game, and ForgetEverything gives a case a fresh
 * start. The calendar keeps its state in memory and in the preferences, so a test that changes the
 * stored values calls Reset to have them read again.
 */
#include "core/timing/steady_calendar.h"

#include <gtest/gtest.h>

#include "core/save/save_controller.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/real_clock.h"
#include "engine/storage/preferences.h"
#include "support/frames.h"
#include "support/passing_time.h"

using namespace Corvane;

namespace {

constexpr double kHour = 3600.0;  // seconds
constexpr double kDay = 24 * kHour;

// From the clock's time to the year 9999 or to 1970.
double HoursTo(int year) {
    // Negative for a year gone by, so the value serves as the jump there and its negation as the
    // jump back.
    return DateTime::FromParts({.year = year}).SecondsSince(Calendar::UtcNow()) / kHour;
}

// Each step is read once it is done, as a timer on screen would.
struct Step {
    double clockHours = 0.0;  // a jump of the clock
    double realSeconds = 0.0;
    enum class Way { Frames, OneFrame, Background } way = Way::Frames;
};

// The clock jumps first and the real time passes after it, so a case that needs the other order
// takes two steps.
void Take(const Step& step) {
    Calendar::Skip(step.clockHours * kHour);
    switch (step.way) {
        case Step::Way::Frames: RunSeconds(static_cast<float>(step.realSeconds)); break;
        // One frame as long as the whole time, where RunSeconds would divide it into many.
        case Step::Way::OneFrame: FrameLoop::Step(static_cast<float>(step.realSeconds)); break;
        case Step::Way::Background: PassTime(step.realSeconds); break;
    }
    // Called for its effect on the calendar. Without a read here, a day forward and a day back
    // could cancel out before the calendar was asked at all.
    SteadyCalendar::UtcNow();
}

// As a new player.
void ForgetEverything() {
    for (const char* key : {"SteadyClockNow", "SteadyClockSeen", "SteadyClockBehind", "SteadyClockBoot"}) {
        Preferences::DeleteKey(key);
    }
    // After a Reset the calendar goes by what the preferences hold, so the keys have to be gone by
    // then.
    SteadyCalendar::Reset();
}

TEST(SteadyCalendar, MovesByRealTimeOnlyWhateverTheClockDoes) {
    using enum Step::Way;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        double seconds;  // that it moves on
    };
    // For example, back an hour and then two hours in the background leaves the clock only one
    // hour past its start, yet the calendar must have moved on by two.
    const Case cases[] = {
        {"a day forward", {{24}}, 0},
        {"a day forward, a minute, and back", {{24, 60}, {-24}}, 60},
        {"two days back and forward again", {{-48}, {48}}, 0},
        {"back a day and forward two", {{-24}, {48}}, 0},
        {"a day forward, back, and forward again", {{24}, {-24}, {24}}, 0},
        {"to 1970 for an hour and back", {{HoursTo(1970), kHour}, {-HoursTo(1970)}}, kHour},
        {"to 9999 for a minute and back", {{HoursTo(9999), 60}, {-HoursTo(9999)}}, 60},
        {"to 9999 and back, and a day forward", {{HoursTo(9999)}, {-HoursTo(9999)}, {24}}, 0},
        {"back an hour, and a frame of 30 s", {{-1}, {0, 30, OneFrame}}, 30},
        {"back an hour, and two hours in the background", {{-1}, {0, 2 * kHour, Background}}, 2 * kHour},
        {"back an hour, two hours in the background, and forward again",
         {{-1}, {0, 2 * kHour, Background}, {1}},
         2 * kHour},
        {"two hours in the background", {{0, 2 * kHour, Background}}, 2 * kHour},
        {"a month in the background", {{0, 30 * kDay, Background}}, 30 * kDay},
    };
    for (const Case& test : cases) {
        ForgetEverything();
        const DateTime before = SteadyCalendar::UtcNow();
        for (const Step& step : test.steps) Take(step);
        EXPECT_NEAR(SteadyCalendar::UtcNow().SecondsSince(before), test.seconds, 1.0) << test.what;
        // The difference alone would not reveal a calendar stuck in 9999 by an earlier case, since
        // the time before the steps would be stuck there too.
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
    PassTime(closed.realSeconds);
    Preferences::Reload();
    // Has to follow the Reload, which would bring the key back from the file, and come before the
    // calendar is read again.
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
    // After a machine start only the clock is left to go by. In these cases the calendar then
    // moves by the clock's advance since the quit or by its lead over the calendar, whichever is
    // less, and never back. Put back an hour and closed for two, the clock has advanced two hours
    // but leads by one, so one counts. Put forward a day and closed for an hour, it leads by 25
    // hours but has advanced by one, so again one counts. A jump to 9999 is not followed at all.
    const Case cases[] = {
        {"put back an hour", -1, {}, 0, 0, 0},
        {"put back an hour, and forward again once started", -1, {}, 1, 0, 0},
        {"put back two days, and forward again while closed", -48, {48}, 0, 0, 0},
        {"put back two days while closed, and forward again once started", 0, {-48}, 48, 0, 0},
        {"put forward a day while closed", 0, {24}, 0, 0, kDay},
        {"put forward a day, and closed for an hour", 24, {0, kHour}, 0, kHour, kHour},
        {"put forward a day, and back while closed for an hour", 24, {-24, kHour}, 0, kHour, 0},
        {"put forward a day once started", 0, {}, 24, 0, 0},
        {"to 9999 while closed, and back once started", 0, {HoursTo(9999)}, -HoursTo(9999), 0, 0},
        {"closed for an hour", 0, {0, kHour}, 0, kHour, kHour},
        {"put back an hour, and closed for two", -1, {0, 2 * kHour}, 0, 2 * kHour, kHour},
    };
    for (const bool isMachineStarted : {false, true}) {
        for (const Case& test : cases) {
            ForgetEverything();
            SaveController::Init();
            SaveController::Save(true, false);
            // A time stored only along with a save would be ten minutes old by the quit.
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

// None of them can the game have written; each would hold the calendar at its end, or ahead of the clock. An earlier
// version kept no time of its own, only the clock and how far it was behind, which still reads.
TEST(SteadyCalendar, AStoredValueThatCannotBeTheGamesReadsAsNone) {
    struct Case {
        const char* key;
        const char* value;
        double seconds;  // ahead of the clock
    };
    // The first case is the valid one: 3600 s behind puts the calendar an hour ahead of the clock.
    // Among the others, 1e19 is finite but too large for a signed 64-bit integer, and "inf x"
    // begins like a number but does not end as one.
    const Case cases[] = {
        {"SteadyClockBehind", "3600", kHour}, {"SteadyClockBehind", "1e300", 0},
        {"SteadyClockBehind", "inf", 0},      {"SteadyClockBehind", "nan", 0},
        {"SteadyClockBehind", "-1e300", 0},   {"SteadyClockBehind", "1e19", 0},
        {"SteadyClockBehind", "a while", 0},  {"SteadyClockNow", "9999-12-31T23:59:59Z", 0},
        {"SteadyClockNow", "inf", 0},         {"SteadyClockSeen", "-1e300", 0},
        {"SteadyClockBoot", "inf x", 0},
    };
    for (const Case& test : cases) {
        // Stores a full set of good values first, so that the one written below is the only bad
        // one.
        SteadyCalendar::Store();
        // Without the calendar's own time the stored values have the earlier form, in which this
        // key counts.
        if (std::string_view(test.key) == "SteadyClockBehind") Preferences::DeleteKey("SteadyClockNow");
        Preferences::SetString(test.key, test.value);
        SteadyCalendar::Reset();
        EXPECT_NEAR(SteadyCalendar::UtcNow().SecondsSince(Calendar::UtcNow()), test.seconds, 60.0)
            << test.key << " " << test.value;
        const DateTime before = SteadyCalendar::UtcNow();
        // Being right at the start is not enough: a calendar held in place by a bad value would
        // show only once time passes.
        Take({0, 2 * kHour, Step::Way::Background});
        EXPECT_NEAR(SteadyCalendar::UtcNow().SecondsSince(before), 2 * kHour, 1.0) << test.key << " " << test.value;
    }
}

}  // namespace
