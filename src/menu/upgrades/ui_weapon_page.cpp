/*
 * Makes a card for each weapon in the controller's order and redraws them all when a weapon is
 * unlocked or upgraded. Opening and stepping through the cards come from the base class; this page
 * tells it which card is selected, how to hide and which gamepad tag to enable.
 */
#include "menu/upgrades/ui_weapon_page.h"

#include <algorithm>

#include "platform/controls/ui_gamepad_button.h"
#include "player/weapons/weapons_controller.h"
#include "ui/pages/ui_controller.h"

namespace Corvane::Brakkan {

void UIWeaponPage::Init() {
    UIUpgradesAbstractPage::Init();
    const auto& weapons = WeaponsController::Weapons();
    for (int index = 0; index < std::ssize(weapons); ++index) AddNewPanel().Init(weapons[index], index);

    // These end with the page.
    WeaponsController::WeaponUnlocked.Add(this, &UIWeaponPage::OnWeaponUnlocked);
    WeaponsController::WeaponUpgraded.Add(this, &UIWeaponPage::UpdateUI);
}

void UIWeaponPage::UpdateUI() {
    for (WeaponPanelUI* panel : itemPanels) panel->UpdateUI();
}

WeaponPanelUI* UIWeaponPage::GetPanel(const WeaponData* weapon) const {
    for (WeaponPanelUI* panel : itemPanels) {
        if (panel->Data() == weapon) return panel;
    }
    return nullptr;
}

bool UIWeaponPage::IsAnyActionAvailable() const {
    return std::ranges::any_of(itemPanels,
                               [](const WeaponPanelUI* panel) { return panel->IsNextUpgradeCanBePurchased(); });
}

int UIWeaponPage::SelectedIndex() const {
    // Keeps the index on a card: with 5 cards, 7 becomes 4 and -1 becomes 0. There has to be at
    // least one, or the upper limit falls below the lower.
    return std::clamp(WeaponsController::SelectedWeaponIndex(), 0, static_cast<int>(itemPanels.size()) - 1);
}

void UIWeaponPage::EnableGamepadButtonTag() {
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Weapons);
}

void UIWeaponPage::PlayShowAnimation() {
    UIUpgradesAbstractPage::PlayShowAnimation();
    UpdateUI();
}

void UIWeaponPage::PlayHideAnimation() {
    UIUpgradesAbstractPage::PlayHideAnimation();
    // There is no exit tween here, so closing is reported at once.
    UIController::OnPageClosed(this);
}

void UIWeaponPage::HidePage(SimpleCallback onFinish) {
    UIController::HidePage<UIWeaponPage>(std::move(onFinish));
}

}  // namespace Corvane::Brakkan
