/*
 * Turns linear progress into eased progress by looking the curve up in a table indexed by the
 * enum's value. EasedTrack uses it for whole runs, and the wobbling motions use it again for each
 * leg. It keeps no state, so the same input gives the same result.
 */
#include <array>
#include <glm/gtx/easing.hpp>

#include "engine/motion/motion_settings.h"

namespace {

using Curve = float (*)(const float&);

// In the order of MotionEase.
// clang-format off
constexpr std::array<Curve, 31> kCurves{
    glm::linearInterpolation<float>,
    glm::sineEaseIn<float>,        glm::sineEaseOut<float>,        glm::sineEaseInOut<float>,
    glm::quadraticEaseIn<float>,   glm::quadraticEaseOut<float>,   glm::quadraticEaseInOut<float>,
    glm::cubicEaseIn<float>,       glm::cubicEaseOut<float>,       glm::cubicEaseInOut<float>,
    glm::quarticEaseIn<float>,     glm::quarticEaseOut<float>,     glm::quarticEaseInOut<float>,
    glm::quinticEaseIn<float>,     glm::quinticEaseOut<float>,     glm::quinticEaseInOut<float>,
    glm::exponentialEaseIn<float>, glm::exponentialEaseOut<float>, glm::exponentialEaseInOut<float>,
    glm::circularEaseIn<float>,    glm::circularEaseOut<float>,    glm::circularEaseInOut<float>,
    glm::elasticEaseIn<float>,     glm::elasticEaseOut<float>,     glm::elasticEaseInOut<float>,
    glm::backEaseIn<float>,        glm::backEaseOut<float>,        glm::backEaseInOut<float>,
    glm::bounceEaseIn<float>,      glm::bounceEaseOut<float>,      glm::bounceEaseInOut<float>,
};
// clang-format on

}  // namespace

float EvaluateEase(MotionEase ease, float progress) {
    progress = Clamp01(progress);
    // The ends skip the curves, so that rounding inside a formula cannot leave a motion a hair off
    // its goal.
    if (progress == 0.0f || progress == 1.0f) return progress;

    // Both halves come from the out curve, because the library's own in-out bounce runs its first half backwards.
    if (ease == MotionEase::InOutBounce) {
        // Progress 0.25 and 0.75 both look up the curve at 0.5, and land equally far below and
        // above the middle.
        const float half = 0.5f * glm::bounceEaseOut(std::abs(2.0f * progress - 1.0f));
        return progress < 0.5f ? 0.5f - half : 0.5f + half;
    }
    // A value outside the enum makes at() throw instead of reading past the table.
    return kCurves.at(static_cast<std::size_t>(ease))(progress);
}
