#include "engine/device/window_loop.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/render/quality.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace {

constexpr std::chrono::milliseconds kMinimisedNap{50};
constexpr int kUsualRefreshRate = 60;

std::atomic<bool> wasSignalled = false;

// A second signal is not caught, so a program that hangs can still be ended.
void OnSignal(int number) {
    wasSignalled = true;
    std::signal(number, SIG_DFL);
}

// Closing the terminal that the game was started from hangs it up, which is a quit too.
void SetSignalHandlers(void (*handler)(int)) {
    std::signal(SIGINT, handler);
    std::signal(SIGTERM, handler);
    std::signal(SIGHUP, handler);
}

// Frames a second. Vertical sync does the pacing when there is no target; the limit is then only for displays that
// ignore it, and lies above the refresh rate so that it cannot make a frame miss its refresh.
int FrameRateLimit() {
    if (Screen::TargetFrameRate() > 0) return Screen::TargetFrameRate();
    const Screen::RefreshRate rate = Screen::GetRefreshRate();
    const bool isKnown = rate.denominator > 0 && rate.numerator >= rate.denominator;
    const int refreshes = isKnown ? rate.numerator / rate.denominator : kUsualRefreshRate;
    return Quality::VSyncCount() > 0 ? 2 * refreshes : refreshes;
}

}  // namespace

WindowLoop::WindowLoop(const WindowOptions& options) : window(options) {
    SetSignalHandlers(&OnSignal);
    SDL_StopTextInput();  // or holding a key could open an input method's menu
    ReadDisplay();
    FrameLoop::AddSystem(Stage::Drawing, {this, &WindowLoop::Draw});
}

WindowLoop::~WindowLoop() {
    SetSignalHandlers(SIG_DFL);
}

void WindowLoop::Run() {
    Clock::time_point lastFrame = nextFrameDue = Clock::now();
    for (HandleEvents(); !isClosed && !wasSignalled; HandleEvents()) {
        if (isMinimised) {
            std::this_thread::sleep_for(kMinimisedNap);
            lastFrame = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        FrameLoop::Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        WaitForNextFrame();
    }
}

void WindowLoop::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            isClosed = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window.event);
        } else {
            input.Handle(event);
        }
    }
    window.UpdateScreenSize();
}

void WindowLoop::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: FrameLoop::SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: FrameLoop::SetFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            isMinimised = true;
            FrameLoop::SetFocus(false);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (std::exchange(isMinimised, false)) FrameLoop::SetFocus(true);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: ReadDisplay(); break;
    }
}

void WindowLoop::ReadDisplay() {
    constexpr float kDotsPerInchOfWindowUnits = 96.0f;
    window.UpdateScreenSize();
    Screen::SetDpi(kDotsPerInchOfWindowUnits * window.PixelDensity());

    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(SDL_GL_GetCurrentWindow()), &mode) == 0) {
        Screen::SetRefreshRate({mode.refresh_rate, 1});  // 0 when the display does not tell
    }
}

// Everything is loaded once the first picture is up: the player has something to look at, and no later frame stalls.
void WindowLoop::Draw() {
    if (Scene::ActiveIndex() < 0) return;
    window.DrawFrame();
    if (std::exchange(hasPreloaded, true)) return;
    Log::Info(kFirstFrameLine);
    window.Preload();
}

// A late frame is not made up for by hurrying the next ones.
void WindowLoop::WaitForNextFrame() {
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / FrameRateLimit();
    nextFrameDue = std::max(nextFrameDue + period, Clock::now());
    std::this_thread::sleep_until(nextFrameDue);
}
