/*
 * Draws one weapon's card from the weapon's data and carries out selecting and upgrading. A full
 * redraw goes through UpdateUI, which shows either the locked or the upgrade half; a change of
 * money redraws the buy button alone. The card stores no level or lock state of its own, so it has
 * to be redrawn when that state changes: it listens for selection itself, and UIWeaponPage calls
 * UpdateUI for unlocks and upgrades.
 */
#include "menu/upgrades/weapon_panel_ui.h"

#include <fmt/format.h>

#include "economy/currencies/currency_controller.h"
#include "economy/currencies/currency_helper.h"
#include "platform/audio/audio_controller.h"
#include "platform/controls/ui_gamepad_button.h"
#include "player/weapons/weapons_controller.h"
#include "ui/widgets/sliced_filled_image.h"

namespace Corvane::Brakkan {

void WeaponPanelUI::Init(WeaponData* weapon, int index) {
    data = weapon;
    weaponIndex = index;
    panelRectTransform = RectOf(*this);
    gamepadButton = upgradesBuyButton->GetComponent<UIGamepadButton>();
    GetObject().SetName(data->id);

    const RarityData& rarity = data->GetRarityData();
    weaponName->SetText(data->weaponName);
    weaponImage->SetSprite(data->icon);
    weaponBackImage->SetColor(rarity.mainColor);
    rarityText->SetText(rarity.name);
    rarityText->SetColor(rarity.textColor);

    // Draws the first state directly, since the event below reports only later selections.
    UpdateSelectionState();
    // Every card listens, because a selection changes two of them: the one chosen and the one
    // left.
    WeaponsController::NewWeaponSelected.Add(this, &WeaponPanelUI::UpdateSelectionState);
}

void WeaponPanelUI::OnDisable() {
    WeaponsController::NewWeaponSelected.Remove(this, &WeaponPanelUI::UpdateSelectionState);
}

bool WeaponPanelUI::IsUnlocked() const {
    return WeaponsController::IsWeaponUnlocked(data);
}

bool WeaponPanelUI::IsSelected() const {
    return weaponIndex == WeaponsController::SelectedWeaponIndex();
}

bool WeaponPanelUI::IsNextUpgradeCanBePurchased() const {
    const WeaponUpgrade* next = data->GetNextUpgrade();
    return IsUnlocked() && next && CurrencyController::HasAmount(CurrencyType::Coins, next->price);
}

void WeaponPanelUI::UpdateSelectionState() {
    selectionImage->SetActive(IsSelected());
    backgroundTransform->SetLocalScale(1.0f);
    UpdateUI();
}

void WeaponPanelUI::UpdateUI() {
    const bool isUnlocked = IsUnlocked();
    lockedStateObject->SetActive(!isUnlocked);
    upgradeStateObject->SetActive(isUnlocked);
    powerObject->SetActive(isUnlocked);
    powerText->SetActive(isUnlocked);
    if (isUnlocked) {
        UpdateUpgradeState();
    } else {
        UpdateLockedState();
    }
}

void WeaponPanelUI::UpdateLockedState() const {
    const int collected = data->CardsAmount();
    const int needed = data->GetUpgrade(1).price;
    // 3 of 12 cards fill 0.25; the casts are needed, as whole-number division would give 0. A need
    // of 0 shows a full bar and avoids dividing by zero.
    cardsFillImage->SetFillAmount(needed > 0 ? static_cast<float>(collected) / static_cast<float>(needed) : 1.0f);
    cardsAmountText->SetText(fmt::format("{0}/{1}", collected, needed));
}

void WeaponPanelUI::UpdateUpgradeState() {
    if (const WeaponUpgrade* next = data->GetNextUpgrade()) {
        upgradePriceText->SetText(std::to_string(next->price));
        upgradeCurrencyImage->SetSprite(CurrencyController::GetCurrency(next->currencyType).Icon());
    } else {
        upgradePriceText->SetText("MAXED OUT");
        upgradeCurrencyImage->SetActive(false);
    }
    powerText->SetText(std::to_string(data->GetCurrentUpgrade().power));
    RedrawUpgradeElements();
}

void WeaponPanelUI::RedrawUpgradeElements() {
    levelText->SetText(fmt::format("LEVEL {0}", data->UpgradeLevel()));
    upgradesMaxObject->SetActive(data->IsMaxUpgrade());
    upgradesBuyButton->SetActive(!data->IsMaxUpgrade());
    // RedrawUpgradeButton returns before its own focus line when there is no next upgrade, so the
    // focus is dropped here.
    if (data->IsMaxUpgrade()) gamepadButton->SetFocus(false);
    RedrawUpgradeButton();
}

void WeaponPanelUI::RedrawUpgradeButton() {
    const WeaponUpgrade* next = data->GetNextUpgrade();
    if (!next) return;

    const bool isAffordable = CurrencyController::HasAmount(next->currencyType, next->price);
    upgradesBuyButtonImage->SetSprite(isAffordable ? upgradesBuyButtonActiveSprite : upgradesBuyButtonDisableSprite);
    // Being affordable is not enough: several cards may be, and the focus is meant for the
    // selected one.
    gamepadButton->SetFocus(isAffordable && IsSelected());
    upgradesBuyButtonText->SetText(CurrencyHelper::Format(next->price));
}

void WeaponPanelUI::Select() {
    // Choosing the current weapon again makes no sound and does not reach the controller.
    if (!IsUnlocked() || IsSelected()) return;
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
    WeaponsController::SelectWeapon(weaponIndex);
}

void WeaponPanelUI::UpgradeButton() {
    // A locked weapon's next price is in cards, and is not for sale.
    const WeaponUpgrade* next = data->GetNextUpgrade();
    if (!IsUnlocked() || !next || !CurrencyController::HasAmount(next->currencyType, next->price)) return;

    // Buying for a weapon that is not selected also equips it. For the selected one this does
    // nothing.
    Select();
    // Pays for the step looked up above, before Upgrade moves the weapon on.
    CurrencyController::Substract(next->currencyType, next->price);
    data->Upgrade();
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
}

}  // namespace Corvane::Brakkan
