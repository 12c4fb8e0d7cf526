#pragma once

#include <chrono>
#include <string_view>

#include "engine/input/system_input.h"
#include "engine/render/window.h"
#include "engine/scene/ref.h"

// Runs frames in a real window at the target frame rate, and passes the system's events on as input, focus changes
// and the request to quit. A minimised game stands still.
class WindowLoop : public Referable {
public:
    // Logged once the first picture is up; the benchmarks look for it.
    static constexpr std::string_view kFirstFrameLine = "[Window]: The first frame is up";

    explicit WindowLoop(const WindowOptions& options);
    ~WindowLoop();

    // Returns when the window is closed, or when SIGINT or SIGTERM arrives.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void HandleEvents();
    void HandleWindowEvent(int kind);
    void ReadDisplay();
    void Draw();
    void WaitForNextFrame();

    Window window;
    SystemInput input;
    Clock::time_point nextFrameDue;
    bool hasPreloaded = false;
    bool isMinimised = false;
    bool isClosed = false;
};
