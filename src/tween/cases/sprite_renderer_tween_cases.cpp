/*
 * Tweens a sprite's colour or only its alpha. The fade reads the colour again before it writes, so
 * red, green and blue changed elsewhere during the fade are kept, while the colour tween
 * overwrites all four channels.
 */
#include "tween/cases/sprite_renderer_tween_cases.h"

#include "engine/render/sprite_renderer.h"
#include "tween/cases/property_case.h"

namespace Corvane {
namespace SpriteRendererTweenCases {
namespace {

using ColorChange = ColorPropertyCase<SpriteRenderer>;
using Fade = AlphaCase<SpriteRenderer>;

}  // namespace
}  // namespace SpriteRendererTweenCases

TweenHandle DOColor(Ref<SpriteRenderer> renderer, Color resultValue, TweenTiming timing) {
    return MakeTween<SpriteRendererTweenCases::ColorChange>(renderer, resultValue).StartTween(timing);
}

TweenHandle DOFade(Ref<SpriteRenderer> renderer, float resultValue, TweenTiming timing) {
    return MakeTween<SpriteRendererTweenCases::Fade>(renderer, resultValue).StartTween(timing);
}

}  // namespace Corvane
