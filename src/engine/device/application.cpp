/*
 * Carries the program from its main function to an orderly end. Running in a window means setting
 * up the data folder, window, input, random numbers and sound before the game's start function is
 * called, then running the loop until it returns and shutting down. A request to go to the
 * background minimises the window or, without one, sets a flag that a frame system acts on later.
 */
#include "engine/device/application.h"

#include <cstdio>
#include <mutex>
#include <random>

#include "engine/audio/audio_output.h"
#include "engine/device/launch_options.h"
#include "engine/device/service_thread.h"
#include "engine/device/window_loop.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"

namespace {

Ref<WindowLoop> windowLoop;
bool isBackgroundRequested = false;

void VisitBackgroundIfRequested() {
    // Clears the flag before focus changes, so that a request made in response is kept for the
    // system's next run.
    if (!std::exchange(isBackgroundRequested, false)) return;
    FrameLoop::SetFocus(false);
    FrameLoop::SetFocus(true);
}

}  // namespace

int Application::Main(const std::function<void()>& body) {
    try {
        body();
        return 0;
    } catch (const std::exception& error) {
        // Brings earlier output out before the error message.
        std::fflush(stdout);
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}

void Application::RunInWindow(const LaunchOptions& options, const std::function<void()>& start) {
    options.Apply();
    // Before the window opens, so that a folder in use by another copy of the game stops this one at once.
    if (!options.dataFolder) DataFolder::SetPath(DataFolder::UserFolder());
    WindowLoop loop({.title = "Brakkan", .width = Screen::Width(), .height = Screen::Height()});
    windowLoop = &loop;

    if (!options.input) {
        Input::SetPreferredDevice(SystemInput::HasTouchScreen() ? InputDevice::Touch : InputDevice::Keyboard);
    }
    Random::Seed(std::random_device()());
    AudioOutput::Open();

    start();
    loop.Run();
    ShutDown();
}

bool Application::HasWindow() {
    return windowLoop.Get() != nullptr;
}

void Application::SendToBackground() {
    if (HasWindow()) {
        Window::Current()->Minimize();
        return;
    }
    static std::once_flag hooked;
    // Hooked in once, however often the background is requested.
    std::call_once(hooked, [] { FrameLoop::AddSystem(Stage::AfterScene, &VisitBackgroundIfRequested); });
    isBackgroundRequested = true;
}

void Application::ShutDown() {
    FrameLoop::SetFocus(false);
    FrameLoop::AnnounceQuit();
    ServiceThread::WaitUntilIdle();
    Scene::Clear();
    // Comes after the scene is cleared, so that preferences set by objects during their
    // destruction are saved too.
    Preferences::Save();
    Log::DeliverPending();
}
