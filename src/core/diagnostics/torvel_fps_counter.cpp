/*
 * Counts frames and adds up their time, and at the end of each sample writes the average rate to a
 * label. OnCreate makes the box and the label first, since FitScreen and Show use them. A change
 * in the screen's long side is noticed only when a sample ends.
 */
#include "core/diagnostics/torvel_fps_counter.h"

#include <fmt/format.h>

#include "core/diagnostics/debug_canvas.h"
#include "engine/scene/game_time.h"
#include "engine/scene/screen.h"

namespace {

constexpr float kSampleTime = 0.5f;  // seconds

int LongSide() {
    return std::max(Screen::Width(), Screen::Height());
}

}  // namespace

void TorvelFPSCounter::OnCreate() {
    GetObject().KeepAcrossScenes();
    Image& plate = DebugCanvas::AddPlate(DebugCanvas::Create(GetTransform()), "Frame Rate");
    plate.raycastTarget = false;
    box = RectOf(plate);
    label = DebugCanvas::AddLabel(*box, "");
    FitScreen();
    Show(0.0);
}

void TorvelFPSCounter::OnFrame() {
    ++frameCount;
    elapsedTime += Time::Delta();
    if (elapsedTime <= kSampleTime) return;

    // Rounds to one decimal: 31 frames in 0.52 seconds give 596.15, then 596, then 59.6.
    Show(std::round(10.0 * frameCount / elapsedTime) / 10.0);
    frameCount = 0;
    elapsedTime = 0.0f;
    if (screenLongSide != LongSide()) FitScreen();
}

void TorvelFPSCounter::FitScreen() {
    screenLongSide = LongSide();
    // The divisions are between integers: a long side of 1920 gives a box of 192 by 64, and below
    // a font size of 52.
    box->Pin({0.0f, 1.0f}, {1.0f, -1.0f}, Vector2(Vector2Int(screenLongSide / 10, screenLongSide / 30)));
    label->SetFontSize(std::trunc(static_cast<float>(screenLongSide) / 36.8f));
}

void TorvelFPSCounter::Show(double frameRate) {
    label->SetText(fmt::format("{} fps", frameRate));
}
