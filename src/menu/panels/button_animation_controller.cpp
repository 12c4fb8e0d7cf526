/*
 * Keeps one button of the row highlighted. The icons' resting positions are recorded on creation,
 * and each change of selection goes over the whole row, so the old highlight is undone in the same
 * pass that sets the new one.
 */
#include "menu/panels/button_animation_controller.h"

#include "menu/panels/panel_locks.h"
#include "menu/panels/panel_manager.h"
#include "player/abilities/ability_manager.h"
#include "ui/notices/lockbar_notify.h"

namespace {

RectTransform& IconOf(const Button& button) {
    return RectOf(button.GetTransform().Child(0));
}

}  // namespace

void ButtonAnimationController::OnCreate() {
    instance = this;
    // Needs a first child on every button. SetButtonState reads these entries with `at`, which
    // throws for a button added to the row later.
    for (const Ref<Button>& button : buttons) originalIconPositions[button] = IconOf(*button).AnchoredPosition();
}

void ButtonAnimationController::upgeadeButton() {
    if (!PanelLocks::HasAbilities()) return ShowLockBarNotify(PanelLocks::kAbilitiesLocked);
    AbilityManager::Instance->CreateAbilityUI(AbilityContainer);
}

void ButtonAnimationController::equipmentClick() {
    if (!PanelLocks::HasGear()) return ShowLockBarNotify(PanelLocks::kEquipmentLocked);
    OnButtonClick(buttons.at(PanelManager::kEquipmentPanel));
}

void ButtonAnimationController::OnButtonClick(Button* button) {
    // A repeated click on the highlighted button changes nothing.
    if (button == selectedButton) return;
    selectedButton = button;
    SetButtonState(button);
}

void ButtonAnimationController::SetButtonState(const Button* active) {
    for (const Ref<Button>& button : buttons) {
        const bool isActive = button == active;
        RectTransform& rect = RectOf(*button);
        // Only the width changes, to 300 or 200 by default; the height is kept.
        rect.SetSizeDelta({isActive ? expandedWidth : normalWidth, rect.SizeDelta().y});
        // A button that loses the highlight keeps its background sprite, which the transparent
        // colour hides.
        button->GetImage()->SetColor(isActive ? visibleColor : transparentColor);
        if (isActive) {
            button->GetImage()->SetSprite(selectedImage);
        } else {
            IconOf(*button).SetAnchoredPosition(originalIconPositions.at(button));
        }
    }
}

void ButtonAnimationController::ShowLockBarNotify(std::string_view message) {
    lockbar->SetContent(message).ShowStatic();
}
