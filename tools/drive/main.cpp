/*
 * Runs the game from a script: the options are parsed and applied, the kill counter is armed, and
 * the script is played by a driver with a seeded random generator and a simulated clock.
 * Afterwards the game is shut down and the last save is awaited before logged errors are judged.
 * Bad input, such as an unreadable script or a malformed number, is thrown as a FatalError from
 * inside Application::Main.
 */
#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <iterator>

#include "content/content.h"
#include "core/save/save_controller.h"
#include "drive/command.h"
#include "drive/driver.h"
#include "engine/device/application.h"
#include "engine/device/launch_options.h"
#include "engine/scene/calendar.h"
#include "engine/scene/errors.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"

namespace {

std::string Description() {
    std::string text = "Runs the game with no window from a script of these lines:\n";
    for (const Drive::Command& command : Drive::AllCommands()) {
        text += fmt::format("  {} {}\n", command.name, command.arguments);
    }
    return text;
}

std::string ReadScript(const std::string& name) {
    if (name == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    std::optional<std::string> script = Files::Read(name);
    if (!script) throw FatalError(name + ": the script cannot be read");
    return std::move(*script);
}

std::uint64_t ParseNumber(std::string_view option, const std::string& text) {
    const std::optional<std::uint64_t> number = Drive::ToNumber<std::uint64_t>(text);
    if (!number) throw FatalError(fmt::format("{}: \"{}\" is not a whole number from 0 up", option, text));
    return *number;
}

// For tests of what a crash leaves: the process ends as if killed right after this many files were written.
std::atomic<std::uint64_t> writesBeforeKill = 0;

void CountWrite(const std::filesystem::path& /*file*/) {
    // The count is lowered before it is tested: from 3 it goes 2, 1, 0, and the third write raises
    // the signal. Lowering and testing use one atomic result, so a single call sees zero even if
    // threads write at once.
    if (--writesBeforeKill == 0) std::raise(SIGKILL);
}

void KillAfterWrites(std::uint64_t count) {
    writesBeforeKill = count;
    // The count is stored before the listener is set, so the first write already finds it. With 0
    // no listener is set; otherwise the unsigned count would wrap round at the first write.
    if (count > 0) Files::SetReplacedListener(&CountWrite);
}

void StartGame() {
    RegisterContent();
    Scene::Load(0);
}

void RunScript(const std::string& scriptName, std::uint64_t seed) {
    // Read first, so an unreadable script fails before any game is started.
    const std::string script = ReadScript(scriptName);
    Random::Seed(seed);
    // The seed and the clock are set before the driver gets StartGame, so every run of a script
    // begins from the same values.
    Calendar::Simulate(DateTime::FromParts({.year = 2026, .month = 3, .day = 2, .hour = 12}));

    Drive::Driver driver(&StartGame, seed);
    driver.Run(script, scriptName);
    Application::ShutDown();
    Corvane::SaveController::WaitForPendingWrite();
    // Checked last, so errors logged during the shutdown or the last write count too.
    driver.FailOnLoggedError();
}

}  // namespace

int main(int argumentCount, char** arguments) {
    // Line by line, so that what a killed run printed is not lost.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return Application::Main([&] {
        std::string seed = "1";
        std::string killAfter = "0";
        std::string scriptName;
        const LaunchOptions::Extra extras[] = {
            {"--seed", "The seed of the random numbers", &seed},
            {"--kill-after-write", "Ends as if killed right after the Nth file written, 0 for never", &killAfter},
            {"SCRIPT", "The script's file, or - for standard input", &scriptName},
        };
        const auto options = LaunchOptions::Parse(argumentCount, arguments, Description(), extras);
        if (!options) return;
        options->Apply();
        KillAfterWrites(ParseNumber("--kill-after-write", killAfter));
        RunScript(scriptName, ParseNumber("--seed", seed));
    });
}
