#include "tween/cases/ui_tween_cases.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/layout/layout_element.h"
#include "tween/cases/property_case.h"

namespace Corvane {
namespace UITweenCases {
namespace {

using CanvasGroupFade = PropertyCase<CanvasGroup, float, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha>;
using LayoutElementPrefferedHeight =
    PropertyCase<LayoutElement, float, &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight>;

}  // namespace
}  // namespace UITweenCases

TweenHandle DOFade(Ref<CanvasGroup> group, float resultValue, TweenTiming timing) {
    return MakeTween<UITweenCases::CanvasGroupFade>(group, resultValue).StartTween(timing);
}

TweenHandle DOPreferredHeight(Ref<LayoutElement> element, float resultValue, TweenTiming timing) {
    return MakeTween<UITweenCases::LayoutElementPrefferedHeight>(element, resultValue).StartTween(timing);
}

}  // namespace Corvane
