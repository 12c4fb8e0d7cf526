// Looking at the screen, and pressing what is on it.

#include "drive/command.h"
#include "drive/driver.h"
#include "drive/gestures.h"
#include "drive/sight.h"

namespace Drive {
namespace {

constexpr float kTapSeconds = 0.05f;
constexpr float kRestingSpeed = 1.0f;  // pixels a frame

// A target that is still sliding into place would be gone from under the finger by the release, so it gets up to a
// second to come to rest.
Vector2 AwaitTarget(Driver& driver, const Word& target) {
    std::optional<Vector2> point;
    int framesInSight = 0;
    const bool isReady = driver.WaitUntil([&] {
        const std::optional<Vector2> previous = std::exchange(point, FindTapPoint(target));
        framesInSight = point ? framesInSight + 1 : 0;
        if (!point || !previous) return false;
        return Distance(*point, *previous) <= kRestingSpeed || framesInSight > Driver::kFramesPerSecond;
    });
    if (!isReady) throw StepFailure("it cannot be tapped; the controls are: " + DescribeControls());
    return *point;
}

Step ReadTap(LineReader& line) {
    return [target = line.NextWord()](Driver& driver) { PressAt(driver, AwaitTarget(driver, target), kTapSeconds); };
}

Step ReadHold(LineReader& line) {
    const Word target = line.NextWord();
    const float seconds = line.NextSeconds();
    return [=](Driver& driver) { PressAt(driver, AwaitTarget(driver, target), seconds); };
}

template <bool shouldBeVisible>
Step ReadExpectText(LineReader& line) {
    return [words = line.NextText()](Driver& driver) {
        if (!driver.WaitUntil([&] { return IsTextVisible(words) == shouldBeVisible; })) {
            throw StepFailure("the texts are: " + DescribeTexts());
        }
    };
}

Step ReadShot(LineReader& line) {
    return [file = line.NextText()](Driver& driver) { driver.TakeShot(file); };
}

Step ReadPrintTexts(LineReader& /*line*/) {
    return [](Driver& /*driver*/) { fmt::print("texts: {}\n", DescribeTexts()); };
}

Step ReadPrintControls(LineReader& /*line*/) {
    return [](Driver& /*driver*/) { fmt::print("controls: {}\n", DescribeControls()); };
}

}  // namespace

std::vector<Command> ScreenCommands() {
    return {
        {"tap", "\"TEXT\" or NAME", ReadTap},
        {"hold", "\"TEXT\" or NAME, SECONDS", ReadHold},
        {"expect text", "\"TEXT\"", ReadExpectText<true>},
        {"expect no text", "\"TEXT\"", ReadExpectText<false>},
        {"shot", "FILE", ReadShot},
        {"print texts", "", ReadPrintTexts},
        {"print controls", "", ReadPrintControls},
    };
}

}  // namespace Drive
