#include "engine/device/application.h"

#include <cstdio>
#include <mutex>

#include "engine/device/service_thread.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace {

bool isBackgroundRequested = false;

void VisitBackgroundIfRequested() {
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
        std::fflush(stdout);
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}

bool Application::HasWindow() {
    return false;
}

void Application::SendToBackground() {
    static std::once_flag hooked;
    std::call_once(hooked, [] { FrameLoop::AddSystem(Stage::AfterScene, &VisitBackgroundIfRequested); });
    isBackgroundRequested = true;
}

void Application::ShutDown() {
    FrameLoop::SetFocus(false);
    FrameLoop::AnnounceQuit();
    ServiceThread::WaitUntilIdle();
    Scene::Clear();
    Preferences::Save();
    Log::DeliverPending();
}
