#pragma once

#include <functional>

struct LaunchOptions;

// The life of the program: its window's loop and its orderly end.
class Application {
public:
    // Runs the body of a main function and gives the exit code. A failure becomes one message and the code 1.
    static int Main(const std::function<void()>& body);

    // Opens the window, calls `start` and runs frames until the window is closed or SIGINT or SIGTERM arrives.
    // Then it shuts down.
    static void RunInWindow(const LaunchOptions& options, const std::function<void()>& start);

    // False in tests and under the driver.
    static bool HasWindow();

    // Minimises the window. With none, focus is lost and regained at the end of the frame.
    static void SendToBackground();

    // A loss of focus and then a quit, after which every object is destroyed. Call it between frames.
    static void ShutDown();
};
