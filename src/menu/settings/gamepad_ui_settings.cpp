/*
 * Moves a gamepad's selection over the settings page as a grid of rows. OnStart gathers the rows
 * once from the page's children, opening the page selects the first, and OnFrame turns button
 * presses into moves, clicks or closing. The page keeps the current row and each row its current
 * element, and both indices stay in range because the MoveTo methods ignore a step past either
 * end.
 */
#include "menu/settings/gamepad_ui_settings.h"

#include "platform/controls/gamepad_control.h"
#include "platform/controls/ui_gamepad_button.h"
#include "ui/pages/ui_controller.h"

namespace Corvane {
namespace {

bool IsGamepadInUse() {
    return Control::IsInitialized() && Control::GetInputType() == InputType::Gamepad;
}

// The active elements that a child of the page's list is, or holds.
std::vector<Ref<SettingsButtonBase>> ElementsOf(const Object& child) {
    if (!child.IsActiveSelf()) return {};
    if (auto* element = child.GetComponent<SettingsButtonBase>()) return {element};
    // A child that is neither an element nor a group, such as a plain heading, gives no row.
    if (!child.GetComponent<SettingsElementsGroup>()) return {};
    const auto elements = child.GetComponentsInChildren<SettingsButtonBase>();
    return {elements.begin(), elements.end()};
}

}  // namespace

void GamepadUISettings::GamepadGroupButtons::Select() {
    buttonIndex = 0;
    buttons.front()->Select();
}

// Also goes back to the first element, so that the index matches what Select will choose on the
// next visit.
void GamepadUISettings::GamepadGroupButtons::Deselect() {
    buttons[std::exchange(buttonIndex, 0)]->Deselect();
}

void GamepadUISettings::GamepadGroupButtons::MoveTo(int index) {
    if (index < 0 || index >= std::ssize(buttons)) return;
    // The old element is deselected first. SettingsLegalButton clears the event system's selection
    // when it is deselected, which would otherwise undo the new element's.
    buttons[std::exchange(buttonIndex, index)]->Deselect();
    buttons[index]->Select();
}

void GamepadUISettings::OnCreate() {
    settingsUI = GetComponent<UISettings>();
    UIController::PageOpened.Add(this, &GamepadUISettings::OnPageOpened);
    UIController::PageClosed.Add(this, &GamepadUISettings::OnPageClosed);
}

void GamepadUISettings::OnStart() {
    for (const Transform* child : settingsUI->ContentRectTransform().Children()) {
        auto elements = ElementsOf(child->GetObject());
        // Empty rows are left out, since Select and Deselect reach into a row without checking.
        if (!elements.empty()) gamepadButtons.emplace_back(std::move(elements));
    }
}

void GamepadUISettings::OnPageOpened(UIPage* page, std::type_index /*pageType*/) {
    if (page != settingsUI) return;
    // Row 0 may already be the current one; MoveTo then deselects and selects it again, which
    // leaves it selected.
    if (IsGamepadInUse()) MoveTo(0);
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Settings);
}

void GamepadUISettings::OnPageClosed(UIPage* page, std::type_index /*pageType*/) {
    if (page != settingsUI) return;
    // Runs whatever the input type, as the player may have put the gamepad down while the page was
    // open.
    if (!gamepadButtons.empty()) gamepadButtons[std::exchange(selectedButtonId, 0)].Deselect();
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Settings);
}

void GamepadUISettings::MoveTo(int row) {
    if (row < 0 || row >= std::ssize(gamepadButtons)) return;
    gamepadButtons[std::exchange(selectedButtonId, row)].Deselect();
    gamepadButtons[row].Select();
}

void GamepadUISettings::OnFrame() {
    if (!settingsUI->IsPageDisplayed() || !IsGamepadInUse() || gamepadButtons.empty()) return;

    const auto wasPressed = &GamepadControl::WasButtonPressedThisFrame;
    GamepadGroupButtons& row = gamepadButtons[selectedButtonId];
    // One press is handled per frame, the first that matches in this order.
    if (wasPressed(GamepadButtonType::DDown)) {
        MoveTo(selectedButtonId + 1);
    } else if (wasPressed(GamepadButtonType::DUp)) {
        MoveTo(selectedButtonId - 1);
    } else if (wasPressed(GamepadButtonType::DLeft)) {
        row.OnLeftButtonPressed();
    } else if (wasPressed(GamepadButtonType::DRight)) {
        row.OnRightButtonPressed();
    } else if (wasPressed(GamepadButtonType::A)) {
        row.OnClick();
    } else if (wasPressed(GamepadButtonType::B)) {
        settingsUI->OnCloseButtonClicked();
    }
}

}  // namespace Corvane
