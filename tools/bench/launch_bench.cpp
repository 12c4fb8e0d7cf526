// How soon the game shows its first picture: the real program, started as a player would start it, drawing in
// software with no display.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/harness.h"
#include "engine/device/window_loop.h"

namespace {

namespace fs = std::filesystem;

// An odd number, so that the sorted times have a middle one.
constexpr int kLaunches = 5;

// Beside the benchmarks' own program.
fs::path GameProgram() {
    // The link leads to the running executable, so the game is found whatever the working
    // directory is.
    return fs::read_symlink("/proc/self/exe").parent_path() / "brakkan";
}

// Seconds from starting the program until it logs its first frame, with a fresh data folder.
double SecondsToFirstFrame(const fs::path& program, const fs::path& dataFolder) {
    int logPipe[2];
    if (pipe(logPipe) != 0) throw std::runtime_error("no pipe for the game's log");
    // Taken before the fork, so that creating the process and loading the program count too.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("the game cannot be started");
    if (child == 0) {
        // Both outputs go into the one pipe, so the awaited line is found on either of them.
        dup2(logPipe[1], STDOUT_FILENO);
        dup2(logPipe[1], STDERR_FILENO);
        close(logPipe[0]);
        close(logPipe[1]);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        execl(program.c_str(), program.c_str(), "--verbose", "--size", "540x960", "--data", dataFolder.c_str(),
              nullptr);
        // Reached only if execl fails. The pipe then closes without the awaited line, and the
        // parent reports that the game ended too soon.
        _exit(127);
    }
    // While the parent held a writing end, the reading below would never come to an end after the
    // game had died.
    close(logPipe[1]);

    double seconds = -1;
    std::FILE* log = fdopen(logPipe[0], "r");
    std::string line;
    // The test of seconds comes first, so nothing more is read once the line has been found.
    // Waiting for more output could block.
    for (int character = 0; seconds < 0 && (character = std::fgetc(log)) != EOF;) {
        if (character != '\n') {
            line += static_cast<char>(character);
            continue;
        }
        if (line.find(WindowLoop::kFirstFrameLine) != std::string::npos) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        line.clear();
    }
    // The child stays a known process until waitpid collects it, so the signal cannot reach
    // another one even if the game has already ended.
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::fclose(log);
    if (seconds < 0) throw std::runtime_error("the game ended before its first frame");
    return seconds;
}

}  // namespace

MEASURE(Launch, 1) {
    const fs::path program = GameProgram();
    std::vector<double> launches;
    for (auto _ : state) {
        for (int launch = 0; launch < kLaunches; ++launch) {
            // The process id keeps benchmarks that run at the same time out of each other's
            // folders.
            const fs::path dataFolder = fs::temp_directory_path() / fmt::format("brakkan-launch-{}", getpid());
            fs::remove_all(dataFolder);
            launches.push_back(SecondsToFirstFrame(program, dataFolder));
            fs::remove_all(dataFolder);
        }
    }
    std::ranges::sort(launches);
    // Index 5 / 2 is 2, the third of the five sorted times, so one unusually slow launch does not
    // move the figure.
    Bench::Report(fmt::format("first frame after launch, median of {}", kLaunches), launches[kLaunches / 2], "s", 0.6);
}
