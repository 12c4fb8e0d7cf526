/*
 * Drives one shared message layer through static calls, which reach it by the `floatingMessage`
 * that OnStart sets. A message gets its text, a place clear of any hint and full alpha, then waits
 * and fades in a single tween that ends by switching the panel off. `animationTweenCase` holds
 * that tween, so whatever starts another or raises the loading panel kills it first. The loading
 * panel takes precedence: it hides the message at once.
 */
#include "ui/notices/system_message.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/game_time.h"
#include "engine/scene/log.h"
#include "tween/cases/ui_tween_cases.h"
#include "ui/hints/tutorial_manager.h"
#include "ui/ui_extensions.h"
#include "ui/ui_utils.h"

namespace Corvane {

namespace {

constexpr float kFadeTime = 0.5f;     // real seconds
constexpr float kDismissTime = 0.3f;  // real seconds
constexpr float kSpinSpeed = -50.0f;  // degrees a second
constexpr float kHintGap = 24.0f;     // units of the interface

}  // namespace

void SystemMessage::OnStart() {
    // A second instance stops here with nothing set up, so the first stays the target of the
    // static calls.
    if (floatingMessage) return;
    floatingMessage = this;

    UIUtils::MatchSize(*GetComponent<CanvasScaler>());
    // On the panel alone: a faded message must not take the loading panel with it.
    messagePanelCanvasGroup = messagePanelRectTransform->GetObject().GetOrAddComponent<CanvasGroup>();
    AddEvent(*messageText, EventTriggerType::PointerClick, [](const PointerEvent&) { OnPanelClick(); });

    loadingPanelObject->SetActive(false);
    messagePanelRectTransform->SetActive(false);
    // Read once, before any shift, so that the shifts made for hints never add up.
    restingPosition = messagePanelRectTransform->AnchoredPosition();
}

void SystemMessage::OnFrame() {
    // A full turn takes 360 / 50 = 7.2 real seconds.
    if (isLoadingActive) loadingIconRectTransform->Rotate({0.0f, 0.0f, kSpinSpeed * Time::UnscaledDelta()});
}

void SystemMessage::ShowMessage(std::string_view message, float duration) {
    SystemMessage* layer = floatingMessage;
    if (!layer) {
        Log::Info("[System Message]: {}", message);
        return Log::Error("[System Message]: ShowMessage() method has called, but module isn't initialized!");
    }
    if (layer->isLoadingActive) return;

    // Left running, the old fade would go on dimming the new text and then hide its panel.
    KillActive(layer->animationTweenCase);
    layer->messageText->SetText(message);
    layer->messagePanelRectTransform->SetActive(true);
    layer->KeepClearOfHint();
    layer->messagePanelCanvasGroup->SetAlpha(1.0f);
    // The duration is the delay before the fade: at the default of 2 seconds the text is gone
    // after 2.5.
    layer->FadeMessageOut(kFadeTime, duration);
}

// A hint's speech stands where the message would on a first start; the message then stands above it, or below it
// when there is no room above.
void SystemMessage::KeepClearOfHint() {
    RectTransform& panel = *messagePanelRectTransform;
    // Back to rest first, as the bounds below are measured from where the panel stands.
    panel.SetAnchoredPosition(restingPosition);
    const TutorialManager* hint = TutorialManager::i.Get();
    const RectTransform* screen = panel.ParentRect();
    if (!hint || !hint->IsShow() || !hint->tutorialLabel || !screen) return;
    const auto* label = dynamic_cast<const RectTransform*>(&hint->tutorialLabel->GetTransform());
    const RectTransform* speech = label ? label->ParentRect() : nullptr;
    if (!speech) return;

    // In the units of the message's own canvas, y up.
    const Rect bubble = speech->BoundsIn(*screen);
    const Rect own = panel.BoundsIn(*screen);
    if (!own.Overlaps(bubble)) return;
    // With the bubble from 100 to 200 and the panel from 150 to 190, rise is 200 + 24 - 150 = 74
    // and drop is 100 - 24 - 190 = -114. The panel goes up if the screen reaches to 264 or higher,
    // and otherwise down to end at 76.
    const float rise = bubble.Max().y + kHintGap - own.y;
    const float drop = bubble.y - kHintGap - own.Max().y;
    const bool fitsAbove = own.Max().y + rise <= screen->GetRect().Max().y;
    panel.SetAnchoredPosition(restingPosition + Vector2(0.0f, fitsAbove ? rise : drop));
}

void SystemMessage::OnPanelClick() {
    if (!floatingMessage) return;
    // The wait still left in the old tween goes with it, and the new one has no delay.
    KillActive(floatingMessage->animationTweenCase);
    floatingMessage->FadeMessageOut(kDismissTime, 0.0f);
}

void SystemMessage::ShowLoadingPanel() {
    SystemMessage* layer = floatingMessage;
    if (!layer || layer->isLoadingActive) return;
    KillActive(layer->animationTweenCase);
    layer->HideMessage();
    layer->isLoadingActive = true;
    layer->loadingPanelObject->SetActive(true);
}

void SystemMessage::ChangeLoadingMessage(std::string_view message) {
    if (floatingMessage) floatingMessage->loadingStatusText->SetText(message);
}

void SystemMessage::HideLoadingPanel() {
    if (!floatingMessage) return;
    floatingMessage->isLoadingActive = false;
    floatingMessage->loadingPanelObject->SetActive(false);
}

void SystemMessage::FadeMessageOut(float seconds, float delay) {
    animationTweenCase = DOFade(messagePanelCanvasGroup, 0.0f, {seconds, delay, /*unscaled=*/true})
                             .SetEasing(Ease::Type::CircOut)
                             .OnComplete({this, &SystemMessage::HideMessage});
}

}  // namespace Corvane
