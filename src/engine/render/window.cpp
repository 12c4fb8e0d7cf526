/*
 * Opens the SDL window with its OpenGL ES context and runs frames through the painter. The painter
 * draws into a target of its own, which DrawFrame copies to the window and Capture reads back, so
 * captures also work offscreen. Screen holds the size in pixels that painting uses, so
 * UpdateScreenSize has to run before DrawFrame for a resize to show in that frame. State owns the
 * SDL resources and releases them even if opening fails halfway.
 */
#include "engine/render/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/render/pipeline/frame_painter.h"
#include "engine/render/quality.h"
#include "engine/scene/errors.h"
#include "engine/scene/screen.h"

namespace {

constexpr int kSmallestSide = 180;

Window* current = nullptr;

[[noreturn]] void FailToOpen(const std::string& what) {
    throw FatalError(what + ": " + SDL_GetError());
}

// With no display the library falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnInvisibleDriver() {
    // Needs the video subsystem started, as there is no current driver before that. An invisible
    // driver that the environment asks for by name is no fallback.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && (wanted == nullptr || driver != wanted);
}

// Keeps the window's proportions and makes it fit the desktop.
void FitDesktop(int& width, int& height) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return;
    }
    // On a desktop 768 high this is 729, and a window of 540 x 960 becomes 410 x 729. The width is
    // worked out first because it needs the old height.
    const int tallest = desktop.h * 19 / 20;  // leaves room for the title bar
    if (height > tallest && tallest > kSmallestSide) {
        width = width * tallest / height;
        height = tallest;
    }
}

}  // namespace

struct Window::State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Also runs when the Window constructor throws, so each step checks how far opening got. The
    // context goes before its window, and the window before the video subsystem.
    ~State() {
        Gpu::ContextClosed();
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        if (videoStarted) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    bool offscreen = false;
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Differs from any count of 0 or more, so that the first shown frame sets the interval.
    int swapInterval = -1;
    FramePainter painter;
    FrameStatistics statistics;
};

Window::Window(const WindowOptions& options) : state(std::make_unique<State>()) {
    state->offscreen = options.offscreen;
    // Hints have to be set before the video subsystem starts. This one leaves SIGINT and SIGTERM
    // alone instead of letting SDL turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (options.offscreen) {
        // The override priority makes this win over an SDL_VIDEODRIVER in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        FailToOpen("No usable display");
    }
    state->videoStarted = true;

    int width = options.width;
    int height = options.height;
    if (!options.offscreen) {
        if (FellBackOnInvisibleDriver()) {
            throw FatalError("No usable display: neither X11 nor Wayland can be reached");
        }
        FitDesktop(width, height);
    }

    // SDL reads these attributes when it creates the window and the context, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The window only receives a copy of the finished frame, so it needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (state->window == nullptr) {
        FailToOpen("No usable display: cannot open a window");
    }
    SDL_SetWindowMinimumSize(state->window, std::min(width, kSmallestSide), std::min(height, kSmallestSide));
    state->context = SDL_GL_CreateContext(state->window);
    if (state->context == nullptr) {
        FailToOpen("No usable display: OpenGL ES 3.0 is needed");
    }

    Gpu::ContextOpened();
    // Set only now, so a window that failed to open is never the current one.
    current = this;
    if (options.offscreen) {
        Screen::SetSize(width, height);
    }
    UpdateScreenSize();
}

Window::~Window() {
    current = nullptr;
}

Window* Window::Current() {
    return current;
}

void Window::UpdateScreenSize() {
    if (state->offscreen) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(state->window, &width, &height);
    // An empty size is passed over and Screen keeps its last one, so nothing is painted at zero
    // pixels.
    if (width > 0 && height > 0 && (width != Screen::Width() || height != Screen::Height())) {
        Screen::SetSize(width, height);
    }
}

float Window::PixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(state->window, &width, nullptr);
    // A window 540 units wide with 1080 pixels gives 2.
    return state->offscreen || width <= 0 ? 1.0f : static_cast<float>(Screen::Width()) / static_cast<float>(width);
}

void Window::Minimize() {
    SDL_MinimizeWindow(state->window);
}

void Window::Preload() {
    // Comes before the sprites, which rasterise at the atlas's scale and drop their regions when
    // its generation changes.
    Atlas::FitScreen();
    for (const std::string& name : Sprite::Names()) {
        Sprite(name).Preload();
    }
    for (const std::string& name : Mesh::Names()) {
        const MeshPtr mesh = Mesh::Load(name);
        for (const Mesh::Form form : {Mesh::Form::Full, Mesh::Form::Distant, Mesh::Form::Shadow}) {
            mesh->Buffers(form).Bind();
        }
    }
    // Unbinds the last mesh's vertex array, so that later buffer calls cannot alter it.
    glBindVertexArray(0);
    // Hooks may create programs, so they run before CompileAll.
    DrawHooks::Preload();
    Atlas::Upload();
    ShaderProgram::CompileAll();
    state->painter.WarmUp(Screen::Width(), Screen::Height());
    Gpu::TakeStatistics();
}

void Window::DrawFrame() {
    RenderTarget& frame = state->painter.Paint(Screen::Width(), Screen::Height());
    // Taken before the copy to the window, so that the numbers cover the painting alone.
    state->statistics = Gpu::TakeStatistics();
    if (state->offscreen) {
        // There is no swap to send the commands off, so this does it, without waiting for them.
        glFlush();
        return;
    }

    if (state->swapInterval != Quality::VSyncCount()) {
        state->swapInterval = Quality::VSyncCount();
        SDL_GL_SetSwapInterval(state->swapInterval);
    }
    frame.CopyTo(nullptr);
    SDL_GL_SwapWindow(state->window);
}

void Window::Finish() {
    glFinish();
}

bool Window::SavePng(const std::filesystem::path& file) {
    return Capture().SavePng(file);
}

Bitmap Window::Capture() {
    return state->painter.Finished().Read();
}

const FrameStatistics& Window::Statistics() const {
    return state->statistics;
}
