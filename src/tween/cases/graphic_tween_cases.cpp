/*
 * Tweens the colour of a canvas graphic, either whole or alpha only. The colour case writes all
 * four channels, so running it beside a fade on the same graphic makes both write alpha.
 */
#include "tween/cases/graphic_tween_cases.h"

#include "engine/canvas/graphics/graphic.h"
#include "tween/cases/property_case.h"

namespace Corvane {
namespace GraphicTweenCases {
namespace {

using GraphicColor = ColorPropertyCase<Graphic>;
using Fade = AlphaCase<Graphic>;

}  // namespace
}  // namespace GraphicTweenCases

TweenHandle DOColor(Ref<Graphic> graphic, Color resultValue, TweenTiming timing) {
    return MakeTween<GraphicTweenCases::GraphicColor>(graphic, resultValue).StartTween(timing);
}

TweenHandle DOFade(Ref<Graphic> graphic, float resultValue, TweenTiming timing) {
    return MakeTween<GraphicTweenCases::Fade>(graphic, resultValue).StartTween(timing);
}

}  // namespace Corvane
