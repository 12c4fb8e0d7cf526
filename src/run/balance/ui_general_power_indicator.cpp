/*
 * Keeps a power number on screen and fades the whole indicator in and out. OnCreate registers the
 * component as the shared instance, invisible and without its arrow, and the static calls then
 * work on that instance. Show, ShowImmediately and Hide share one fade handle, which each clears
 * first so that two fades never fight over the alpha.
 */
#include "run/balance/ui_general_power_indicator.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "run/balance/balance_controller.h"
#include "tween/cases/transform_tween_cases.h"
#include "tween/cases/ui_tween_cases.h"
#include "tween/tween.h"

namespace Corvane::Brakkan {
namespace {

// All in seconds.
constexpr float kHighlightDelay = 0.5f;
constexpr float kSwellTime = 0.6f;
constexpr float kSettleTime = 0.4f;
constexpr float kFadeTime = 0.3f;

constexpr float kSwollenScale = 1.3f;

}  // namespace

void UIGeneralPowerIndicator::OnCreate() {
    instance = this;
    canvasGroup = GetObject().GetOrAddComponent<CanvasGroup>();
    canvasGroup->SetAlpha(0.0f);
    arrowImage->SetActive(false);
}

void UIGeneralPowerIndicator::UpdateText(bool highlight) {
    if (!instance) return;
    const Ref<Text> label = instance->text;
    // The power is read when this runs, not when it is scheduled, so a highlighted update shows
    // the value as it stands half a second later.
    const auto write = [label] { label->SetText(std::to_string(BalanceController::CurrentGeneralPower())); };
    Tween::DelayedCall(highlight ? kHighlightDelay : 0.0f, {label, write});
    if (!highlight) return;

    const Ref<Image> arrow = instance->arrowImage;
    arrow->SetActive(true);
    // The swell takes 0.6 s and the return 0.4 s, so the number changes at 0.5 s, just before the
    // peak, and the arrow goes after about one second.
    DOPushScale(label, kSwollenScale, 1.0f, kSwellTime, kSettleTime, Ease::Type::SineIn, Ease::Type::SineOut)
        .OnComplete({arrow, [arrow] { arrow->SetActive(false); }});
}

void UIGeneralPowerIndicator::UpdateTextpower(bool highlight) {
    UpdateText(highlight);
    UpdateText(false);
}

void UIGeneralPowerIndicator::Show() {
    if (!instance) return;
    UpdateText(false);
    instance->SetActive(true);
    // A Hide still under way would go on lowering the alpha and switch the object off at its end.
    Clear();
    instance->fadeTweenCase = DOFade(instance->canvasGroup, 1.0f, kFadeTime);
}

void UIGeneralPowerIndicator::ShowImmediately() {
    if (!instance) return;
    UpdateText(false);
    Clear();
    instance->SetActive(true);
    instance->canvasGroup->SetAlpha(1.0f);
}

void UIGeneralPowerIndicator::Hide() {
    if (!instance) return;
    Clear();
    instance->fadeTweenCase =
        DOFade(instance->canvasGroup, 0.0f, kFadeTime).OnComplete({instance, [] { instance->SetActive(false); }});
}

void UIGeneralPowerIndicator::Clear() {
    if (instance) KillActive(instance->fadeTweenCase);
}

}  // namespace Corvane::Brakkan
