#pragma once

// Tweens of a text, on a canvas or in the world. A text is a graphic, so its DOFade and DOColor are the graphic's.

#include "engine/canvas/text/text.h"
#include "tween/cases/graphic_tween_cases.h"
#include "tween/cases/property_case.h"

namespace Corvane {

namespace TextTweenCases {

// Shows whole sizes only, cut toward zero.
class TextFontSize : public PropertyCase<Text, float, &Text::FontSize, &Text::SetFontSize> {
public:
    using PropertyCase::PropertyCase;

    void Invoke(float deltaTime) override;
};

using TextMeshFontSize = TextFontSize;
using VrelFontSize = TextFontSize;
using TextMeshFade = AlphaCase<Graphic>;
using TextMeshColor = ColorPropertyCase<Graphic>;

}  // namespace TextTweenCases

TweenHandle DOFontSize(Ref<Text> text, int resultValue, TweenTiming timing);

}  // namespace Corvane
