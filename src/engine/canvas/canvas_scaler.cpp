#include "engine/canvas/canvas_scaler.h"

#include "engine/scene/screen.h"

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    referenceResolution = glm::max(resolution, 1.0f);
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    match = Clamp01(value);
    Apply();
}

float CanvasScaler::ScaleFactor() const {
    // Blended geometrically, so that twice as wide and half as high cancel out.
    const Vector2 ratio = Screen::Size() / referenceResolution;
    return std::pow(ratio.x, 1.0f - match) * std::pow(ratio.y, match);
}

void CanvasScaler::Apply() const {
    if (Canvas* canvas = RectOf(*this).attached.canvas) canvas->FitScreen();
}
