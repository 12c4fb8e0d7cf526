/*
 * Tweens an image's fill amount from its value at the time of the call. Easings that overshoot
 * pass values beyond the goal to the setter.
 */
#include "tween/cases/image_tween_cases.h"

#include "engine/canvas/graphics/image.h"
#include "tween/cases/property_case.h"

namespace Corvane {
namespace ImageTweenCases {
namespace {

using ImageFill = PropertyCase<Image, float, &Image::FillAmount, &Image::SetFillAmount>;

}  // namespace
}  // namespace ImageTweenCases

TweenHandle DOFillAmount(Ref<Image> image, float resultValue, TweenTiming timing) {
    return MakeTween<ImageTweenCases::ImageFill>(image, resultValue).StartTween(timing);
}

}  // namespace Corvane
