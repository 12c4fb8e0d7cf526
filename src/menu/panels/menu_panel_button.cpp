/*
 * Runs the look of a tab button. On opening, it takes its default colour and, if a highlight is
 * required, turns to the notification colour and then bobs until the window closes. Init has to
 * come first, since it records the resting position and sets `isActive`. Recolouring and bobbing
 * share one tween handle, so a single kill stops whichever is running.
 */
#include "menu/panels/menu_panel_button.h"

#include "menu/panels/tab_animation.h"
#include "menu/ui_main_menu.h"
#include "platform/audio/audio_controller.h"
#include "platform/controls/ui_gamepad_button.h"
#include "tween/cases/graphic_tween_cases.h"
#include "ui/pages/ui_controller.h"

namespace Corvane::Brakkan {
namespace {

// All in seconds.
constexpr float kRecolorDelay = 0.3f;
constexpr float kRecolorTime = 0.3f;
constexpr float kBobTime = 1.2f;

constexpr Vector2 kBob{0.0f, 30.0f};
constexpr float kDisabledAlpha = 0.5f;

}  // namespace

void MenuPanelButton::Init() {
    canvasGroup = GetObject().GetOrAddComponent<CanvasGroup>();
    gamepadButton = GetComponent<UIGamepadButton>();
    rectTransform = RectOf(*button);
    defaultAnchoredPosition = rectTransform->AnchoredPosition();
    button->onClick.Add(this, &MenuPanelButton::OnButtonClicked);
    isActive = true;
}

void MenuPanelButton::OnWindowOpened() {
    if (!isActive) return;
    // Stops what an earlier opening left running and puts the tab back at rest, so two openings in
    // a row do not start two tweens.
    OnWindowClosed();
    tabImage->SetColor(defaultColor);

    const bool isHighlighted = IsHighlightRequired();
    notificationObject->SetActive(isHighlighted);
    if (!isHighlighted) return;
    // With a delay of 0.3 and a duration of 0.3 seconds, the bobbing starts about 0.6 seconds
    // after the opening.
    movementTweenCase = DOColor(tabImage, notificationColor, {kRecolorTime, kRecolorDelay})
                            .OnComplete({this, &MenuPanelButton::StartBobbing});
}

void MenuPanelButton::StartBobbing() {
    // TabAnimation swaps its ends and restarts itself, so this takes 1.2 seconds each way and goes
    // on until OnWindowClosed kills it.
    movementTweenCase = MakeTween<TabAnimation>(rectTransform, defaultAnchoredPosition + kBob)
                            .SetEasing(Ease::Type::QuadOutIn)
                            .StartTween(kBobTime);
}

void MenuPanelButton::OnWindowClosed() {
    KillActive(movementTweenCase);
    rectTransform->SetAnchoredPosition(defaultAnchoredPosition);
}

void MenuPanelButton::Disable() {
    isActive = false;
    // Comes before the disabled colour is set, which a recolouring still under way would
    // overwrite.
    OnWindowClosed();
    button->SetEnabled(false);
    tabImage->SetColor(disabledColor);
    notificationObject->SetActive(false);
    canvasGroup->SetAlpha(kDisabledAlpha);
}

void MenuPanelButton::Activate() {
    // Has to be set before OnWindowOpened, which returns at once for an inactive tab.
    isActive = true;
    button->SetEnabled(true);
    canvasGroup->SetAlpha(1.0f);
    OnWindowOpened();
}

void MenuPanelButton::LeaveMainMenu(SimpleCallback showPage) {
    UIController::HidePage<UIMainMenu>(std::move(showPage));
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
}

}  // namespace Corvane::Brakkan
