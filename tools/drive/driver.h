#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/random.h"

class Window;

namespace Drive {

// Runs scripts against the game with no window, at 60 fixed frames a second and as fast as it can. It acts only
// through input. docs/driver.md lists the lines.
//
// A test builds a scene of its own and leaves out `start`:  Drive::Driver().Run("tap \"PLAY\" \n wait 1");
class Driver : public Referable {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kPatienceSeconds = 15;

    // `startGame` is what the line `start` begins with. Without it the game counts as running already.
    explicit Driver(std::function<void()> startGame = {}, std::uint64_t seed = 0);
    ~Driver();

    // Throws a std::runtime_error that names the line when a step fails or an error is logged that was not allowed.
    void Run(std::string_view script, std::string_view scriptName = "script");

    // The rest is for the commands. A failure is a StepFailure.

    void StartGame();
    bool IsGameRunning() const { return !startGame; }
    void RequireGameNotStarted() const;

    void RunFrame();
    void RunSeconds(float seconds);  // at least one frame
    // Runs frames until the condition holds; false when it has not within kPatienceSeconds.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
    void FailOnLoggedError();

    // Runs one frame with drawing, and writes it as a PNG.
    void TakeShot(const std::filesystem::path& file);

    // For the driver's own choices, which must not disturb the game's random numbers.
    RandomStream& GetRandom() { return random; }

private:
    void NoteLogLine(LogLevel level, std::string_view message);
    void DrawIfWanted();

    std::function<void()> startGame;
    RandomStream random;
    std::vector<std::string> allowedErrors;
    std::vector<std::string> loggedErrors;
    std::unique_ptr<Window> window;  // opened by the first shot
    bool isDrawingWanted = false;
};

}  // namespace Drive
