/*
 * Tweens a text's font size as a float but writes whole sizes, so the size changes in steps.
 */
#include "tween/cases/text_tween_cases.h"

namespace Corvane {

// Halfway from 11 to 14 is 12.5, which is written as 12.
void TextTweenCases::TextFontSize::Invoke(float /*deltaTime*/) {
    tweenObject->SetFontSize(std::trunc(CurrentValue()));
}

TweenHandle DOFontSize(Ref<Text> text, int resultValue, TweenTiming timing) {
    return MakeTween<TextTweenCases::TextFontSize>(text, static_cast<float>(resultValue)).StartTween(timing);
}

}  // namespace Corvane
