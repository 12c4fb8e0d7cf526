/*
 * Answers questions about screen shape from width divided by height, with 9 by 16 (0.5625) as the
 * limit that a wide screen must exceed.
 */
#include "ui/ui_utils.h"

#include "engine/canvas/canvas_scaler.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"

namespace Corvane {

namespace {

constexpr float kReferenceAspect = 9.0f / 16.0f;

}  // namespace

bool UIUtils::IsWideScreen(const Camera& camera) {
    return camera.Aspect() > kReferenceAspect;
}

void UIUtils::MatchSize(CanvasScaler& scaler) {
    scaler.SetMatchWidthOrHeight(Screen::Aspect() > kReferenceAspect ? 1.0f : 0.0f);
}

float UIUtils::GetDeviceDiagonalSizeInInches() {
    return Length(Screen::Size() / Screen::Dpi());
}

float UIUtils::GetAspectRatio(const Camera& camera) {
    // Aspects of 0.5 and 2 both give 2, so orientation does not matter.
    return std::fmax(camera.Aspect(), 1.0f / camera.Aspect());
}

}  // namespace Corvane
