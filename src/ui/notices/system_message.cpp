#include "ui/notices/system_message.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/game_time.h"
#include "engine/scene/log.h"
#include "tween/cases/ui_tween_cases.h"
#include "ui/ui_extensions.h"
#include "ui/ui_utils.h"

namespace Corvane {

namespace {

constexpr float kFadeTime = 0.5f;     // real seconds
constexpr float kDismissTime = 0.3f;  // real seconds
constexpr float kSpinSpeed = -50.0f;  // degrees a second

}  // namespace

void SystemMessage::OnStart() {
    if (floatingMessage) return;
    floatingMessage = this;

    UIUtils::MatchSize(*GetComponent<CanvasScaler>());
    // On the panel alone: a faded message must not take the loading panel with it.
    messagePanelCanvasGroup = messagePanelRectTransform->GetObject().GetOrAddComponent<CanvasGroup>();
    AddEvent(*messageText, EventTriggerType::PointerClick, [](const PointerEvent&) { OnPanelClick(); });

    loadingPanelObject->SetActive(false);
    messagePanelRectTransform->SetActive(false);
}

void SystemMessage::OnFrame() {
    if (isLoadingActive) loadingIconRectTransform->Rotate({0.0f, 0.0f, kSpinSpeed * Time::UnscaledDelta()});
}

void SystemMessage::ShowMessage(std::string_view message, float duration) {
    SystemMessage* layer = floatingMessage;
    if (!layer) {
        Log::Info("[System Message]: {}", message);
        return Log::Error("[System Message]: ShowMessage() method has called, but module isn't initialized!");
    }
    if (layer->isLoadingActive) return;

    KillActive(layer->animationTweenCase);
    layer->messageText->SetText(message);
    layer->messagePanelRectTransform->SetActive(true);
    layer->messagePanelCanvasGroup->SetAlpha(1.0f);
    layer->FadeMessageOut(kFadeTime, duration);
}

void SystemMessage::OnPanelClick() {
    if (!floatingMessage) return;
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
