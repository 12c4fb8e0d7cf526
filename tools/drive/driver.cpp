/*
 * Turns a script into steps and runs them in order against the game, advancing it by fixed frames.
 * The whole script is read before the first step runs, so a malformed line stops it before
 * anything has happened. Steps that need time to pass go through RunFrame, the one place that
 * moves the frame loop on. Logged errors are gathered by a listener and turned into failures after
 * each frame and each step, and every failure leaves Run with the script line in front.
 */
#include "drive/driver.h"

#include <algorithm>
#include <sstream>

#include "drive/command.h"
#include "engine/device/service_thread.h"
#include "engine/render/window.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/screen.h"

namespace Drive {
namespace {

struct ScriptLine {
    std::string place;  // "name:number: text"
    Step step;
};

// Serves both reading and running, so either kind of failure carries the same "name:number: text"
// prefix.
void NameLineOnFailure(const ScriptLine& line, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("{}: {}", line.place, failure.what()));
    }
}

std::vector<ScriptLine> ReadScript(std::string_view script, std::string_view scriptName) {
    std::vector<ScriptLine> lines;
    std::istringstream stream{std::string(script)};
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        // Counted before blank lines are skipped, so the numbers match the script's own.
        ++number;
        LineReader reader(text);
        if (reader.IsAtEnd()) continue;
        ScriptLine& line = lines.emplace_back();
        // A second reader supplies the text, which leaves the first at the start of the line for
        // ReadStep. The place is set first because a failure in ReadStep is reported with it.
        line.place = fmt::format("{}:{}: {}", scriptName, number, LineReader(text).Rest());
        NameLineOnFailure(line, [&] { line.step = ReadStep(reader); });
    }
    return lines;
}

}  // namespace

// The seed is complemented, so this stream does not start from the same number as one seeded with
// `seed` itself.
Driver::Driver(std::function<void()> start, std::uint64_t seed) : startGame(std::move(start)), random(~seed) {
    ServiceThread::SetLockstep(true);
    Log::AddListener({this, &Driver::NoteLogLine});
    FrameLoop::AddSystem(Stage::Drawing, {this, &Driver::DrawIfWanted});
}

Driver::~Driver() {
    ServiceThread::SetLockstep(false);
}

void Driver::Run(std::string_view script, std::string_view scriptName) {
    for (const ScriptLine& line : ReadScript(script, scriptName)) {
        NameLineOnFailure(line, [&] {
            line.step(*this);
            // Catches errors from steps that run no frame, such as those that write to the store
            // before the start.
            FailOnLoggedError();
        });
    }
}

void Driver::StartGame() {
    RequireGameNotStarted();
    // The function is emptied before it is called, so the game already counts as running while it
    // starts, and a second start is refused.
    std::exchange(startGame, nullptr)();
}

void Driver::RequireGameNotStarted() const {
    if (IsGameRunning()) throw StepFailure("the game has started already");
}

void Driver::RunFrame() {
    if (!IsGameRunning()) throw StepFailure("this line belongs after `start`");
    FrameLoop::Step(1.0f / kFramesPerSecond);
    // Waits before the check, so that errors logged by the service thread's work count against
    // this frame.
    ServiceThread::WaitUntilIdle();
    FailOnLoggedError();
}

void Driver::RunSeconds(float seconds) {
    // Rounds to whole frames: 0.5 s gives 30, and 0 s still gives 1.
    for (int left = std::max(RoundToInt(seconds * kFramesPerSecond), 1); left > 0; --left) RunFrame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition) {
    // The condition is tested before any frame runs, so one that already holds costs no time and
    // works even before the start. Otherwise up to 15 * 60 = 900 frames pass, with a last test
    // after the final one.
    for (int left = kPatienceSeconds * kFramesPerSecond; !condition(); --left) {
        if (left == 0) return false;
        RunFrame();
    }
    return true;
}

void Driver::FailOnLoggedError() {
    Log::DeliverPending();
    if (loggedErrors.empty()) return;
    // Reports the first error and drops the rest, so none is left over to fail a later run.
    throw StepFailure("an error was logged: " + std::exchange(loggedErrors, {}).front());
}

void Driver::TakeShot(const std::filesystem::path& file) {
    if (Window::Current() == nullptr) {
        window = std::make_unique<Window>(
            WindowOptions{.width = Screen::Width(), .height = Screen::Height(), .offscreen = true});
    }
    isDrawingWanted = true;
    RunFrame();
    // A bare file name has an empty parent path, which create_directories would reject.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!Window::Current()->SavePng(file)) throw StepFailure("the picture could not be written");
}

void Driver::NoteLogLine(LogLevel level, std::string_view message) {
    const auto isIn = [message](const std::string& text) { return message.find(text) != message.npos; };
    // An allowed text may stand anywhere in the message. It is checked as the line arrives, so
    // `allow error` has to come before the step that logs it.
    if (level == LogLevel::Error && std::ranges::none_of(allowedErrors, isIn)) loggedErrors.emplace_back(message);
}

void Driver::DrawIfWanted() {
    // Clearing the flag here limits each shot to one drawn frame; all others skip the drawing.
    if (std::exchange(isDrawingWanted, false)) Window::Current()->DrawFrame();
}

}  // namespace Drive
