#include "platform/controls/ui_gamepad_button.h"

#include <utility>

#include "engine/canvas/controls/button.h"
#include "platform/controls/gamepad_control.h"
#include "tween/cases/transform_tween_cases.h"
#include "tween/tween.h"

namespace Corvane {
namespace {

// Keeps a press from also reaching a button of a group that it enables.
constexpr int kTagEnableFrames = 2;

bool IsGamepadInput() {
    return Control::GetInputType() == InputType::Gamepad;
}

bool IsAnyActive(UIGamepadButtonTag tags) {
    return (static_cast<int>(tags) & static_cast<int>(UIGamepadButton::ActiveButtonTags())) != 0;
}

}  // namespace

void UIGamepadButton::EnableTag(UIGamepadButtonTag tag) {
    activeButtonTags = activeButtonTags | tag;
}

void UIGamepadButton::DisableTag(UIGamepadButtonTag tag) {
    activeButtonTags = static_cast<UIGamepadButtonTag>(static_cast<int>(activeButtonTags) & ~static_cast<int>(tag));
}

void UIGamepadButton::DisableAllTags() {
    activeButtonTags = UIGamepadButtonTag::None;
}

void UIGamepadButton::SetFocus(bool focus) {
    isInFocus = focus;
    if (gamepadButtonIcon) gamepadButtonIcon->SetActive(focus && IsGamepadInput());
}

void UIGamepadButton::StartHighlight() {
    if (std::exchange(isHighlightActive, true)) return;
    KillActive(returnCase);
    Pulse();
}

void UIGamepadButton::StopHighLight() {
    if (!std::exchange(isHighlightActive, false)) return;
    KillActive(highlightScaleCase);
    returnCase = DOScale(gamepadButtonIcon, 1.0f, 0.2f).SetEasing(Ease::Type::SineOut);
}

void UIGamepadButton::OnCreate() {
    button = GetComponent<Button>();
    OnInputChanged(Control::GetInputType());
    Control::OnInputChanged.Add(this, &UIGamepadButton::OnInputChanged);
    button->onClick.Add(this, &UIGamepadButton::OnButtonClick);
}

void UIGamepadButton::OnFrame() {
    if (!IsGamepadInput() || !isInFocus || !IsAnyActive(buttonTag)) return;
    if (GamepadControl::WasButtonPressedThisFrame(buttonType) && button->IsEnabled() && button->IsInteractable()) {
        Press();
    }
}

void UIGamepadButton::OnInputChanged(InputType input) {
    if (input != InputType::Gamepad || !isInFocus || !gamepadButtonIcon) return;
    gamepadButtonIcon->SetActive(true);
    if (const GamepadData* icons = Control::GetGamepadData()) {
        gamepadButtonIcon->SetSprite(icons->GetButtonIcon(buttonType));
    }
}

void UIGamepadButton::OnButtonClick() {
    if (isPressedByGamepad) return;
    DisableTag(buttonsToDisable);
    EnableTag(buttonsToEnable);
}

void UIGamepadButton::Press() {
    // The groups that the press switches off go at once: a second button pressed before the switch would open a
    // second window over the first, and closing them would leave no page at all. Those that it switches on wait, and
    // are due even if the click destroys this button.
    DisableTag(buttonsToDisable);
    Tween::NextFrame(Unowned([toEnable = buttonsToEnable] { EnableTag(toEnable); }), kTagEnableFrames, true);

    isPressedByGamepad = true;
    button->onClick();
    isPressedByGamepad = false;
}

void UIGamepadButton::Pulse() {
    highlightScaleCase =
        DOPingPongScale(gamepadButtonIcon, 0.9f, 1.2f, 1.0f, Ease::Type::SineInOut, Ease::Type::SineInOut)
            .OnComplete({this, &UIGamepadButton::Pulse});
}

}  // namespace Corvane
