// The start of the game, the passing of time, and scenes.

#include <mutex>

#include "drive/command.h"
#include "drive/driver.h"
#include "drive/gestures.h"
#include "engine/scene/calendar.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/real_clock.h"
#include "engine/scene/scene.h"
#include "ui/loading/loading_graphics.h"

namespace Drive {
namespace {

void StartGame(Driver& driver) {
    if (Input::PreferredDevice() == InputDevice::Gamepad) Input::ConnectGamepad();
    driver.StartGame();
    driver.RunFrame();  // builds the first scene
    driver.RunFrame();  // starts it
}

Step ReadStart(LineReader& /*line*/) {
    return [](Driver& driver) {
        StartGame(driver);
        if (!driver.WaitUntil([] { return Scene::FindComponent<Corvane::LoadingGraphics>() == nullptr; })) {
            throw StepFailure("the loading screen does not go away");
        }
    };
}

// Stops while the loading screen is still up, for a look at it.
Step ReadStartLoading(LineReader& /*line*/) {
    return [](Driver& driver) {
        StartGame(driver);
        if (Scene::FindComponent<Corvane::LoadingGraphics>() == nullptr)
            throw StepFailure("there is no loading screen");
    };
}

Step ReadWait(LineReader& line) {
    return [seconds = line.NextSeconds()](Driver& driver) { driver.RunSeconds(seconds); };
}

Step ReadClock(LineReader& line) {
    return [hours = line.NextNumber()](Driver& /*driver*/) { Calendar::Skip(hours * 3600.0); };
}

// With HOURS, as a phone put away: that much real time passes while focus is lost, and the calendar goes with it.
Step ReadBackground(LineReader& line) {
    if (line.IsAtEnd()) return &VisitBackground;
    return [hours = line.NextSeconds()](Driver& driver) {
        FrameLoop::SetFocus(false);
        RealClock::Pass(hours * 3600.0);
        FrameLoop::SetFocus(true);
        driver.RunFrame();
    };
}

// Focus losses since the script was read or since the last `expect background` or `expect no background`.
int unseenFocusLosses = 0;

void CountFocusLosses() {
    static std::once_flag listening;
    std::call_once(listening, [] {
        FrameLoop::AddFocusListener([](bool hasFocus) {
            if (!hasFocus) ++unseenFocusLosses;
        });
    });
}

// Whether the game sent itself to the background, as its own going back can.
template <bool isExpected>
Step ReadExpectBackground(LineReader& /*line*/) {
    CountFocusLosses();
    return [](Driver& driver) {
        if constexpr (isExpected) {
            if (!driver.WaitUntil([] { return unseenFocusLosses > 0; })) {
                throw StepFailure("the game has not gone to the background");
            }
        } else {
            driver.RunFrame();  // a request to go is carried out at the end of a frame
            if (unseenFocusLosses > 0) throw StepFailure("the game went to the background");
        }
        unseenFocusLosses = 0;
    };
}

Step ReadExpectScene(LineReader& line) {
    return [name = line.NextText()](Driver& driver) {
        if (!driver.WaitUntil([&] { return Scene::ActiveName() == name; })) {
            throw StepFailure(fmt::format("the scene is \"{}\"", Scene::ActiveName()));
        }
    };
}

Step ReadAllowError(LineReader& line) {
    return [text = line.NextText()](Driver& driver) { driver.AllowError(text); };
}

}  // namespace

std::vector<Command> FlowCommands() {
    return {
        {"start loading", "", ReadStartLoading},
        {"start", "", ReadStart},
        {"wait", "SECONDS", ReadWait},
        {"clock", "HOURS", ReadClock},
        {"background", "[HOURS]", ReadBackground},
        {"expect scene", "NAME", ReadExpectScene},
        {"expect background", "", ReadExpectBackground<true>},
        {"expect no background", "", ReadExpectBackground<false>},
        {"allow error", "\"TEXT\"", ReadAllowError},
    };
}

}  // namespace Drive
