#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"

struct WindowOptions {
    std::string title;
    int width = 540;  // window units; a dense screen has more pixels than that
    int height = 960;
    bool offscreen = false;  // needs no display: for the driver, tools and tests
};

// What the last drawn frame cost.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

// The one window and its OpenGL ES 3 context. Nothing else in the engine needs a window until a frame is drawn, so a
// program may open it late or never. It keeps `Screen` at the size of its pixels.
class Window {
public:
    // Throws a FatalError that says what is missing when there is no usable display or graphics driver.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The open window, or null.
    static Window* Current();

    // Takes over the window's present size in pixels. Call it once a frame, after the events were read.
    void UpdateScreenSize();
    // Pixels per window unit: mouse positions are in window units.
    float PixelDensity() const;
    void Minimize();

    // Compiles every shader and uploads every model and picture, so that no later frame has to.
    void Preload();

    // Draws the main camera's view and the overlays on top, and shows the result unless the window is offscreen.
    void DrawFrame();
    // Waits until the driver has really drawn the last frame; for measurements.
    void Finish();
    // Writes the last drawn frame as a PNG. Logs an error and returns false when the file cannot be written.
    bool SavePng(const std::filesystem::path& file);
    // The last drawn frame.
    Bitmap Capture();
    const FrameStatistics& Statistics() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
