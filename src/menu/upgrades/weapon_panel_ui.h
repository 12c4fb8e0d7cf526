#pragma once

#include "engine/canvas/controls/button.h"
#include "menu/upgrades/ui_upgrade_abstract_panel.h"

namespace Corvane {
class SlicedFilledImage;
class UIGamepadButton;
}  // namespace Corvane

namespace Corvane::Brakkan {

class WeaponData;

// A weapon's card. Locked, it counts the cards collected towards the weapon; otherwise it shows its level, its power
// and the price of the next upgrade. Its object is named after the weapon's id.
class WeaponPanelUI : public UIUpgradeAbstractPanel {
public:
    Ref<Text> weaponName;
    Ref<Image> weaponImage;
    Ref<Image> weaponBackImage;
    Ref<Text> rarityText;

    Ref<Object> lockedStateObject;
    Ref<SlicedFilledImage> cardsFillImage;
    Ref<Text> cardsAmountText;

    Ref<Text> levelText;
    Ref<Object> upgradeStateObject;
    Ref<Text> upgradePriceText;
    Ref<Image> upgradeCurrencyImage;

    Ref<Button> upgradesBuyButton;
    Ref<Image> upgradesBuyButtonImage;
    Ref<Text> upgradesBuyButtonText;
    Sprite upgradesBuyButtonActiveSprite;
    Sprite upgradesBuyButtonDisableSprite;
    Ref<Object> upgradesMaxObject;

    void Init(WeaponData* weapon, int index);

    WeaponData* Data() const { return data; }
    void SetData(WeaponData* weapon) { data = weapon; }
    int WeaponIndex() const { return weaponIndex; }
    UIGamepadButton* GetGamepadButton() const { return gamepadButton; }
    Transform& UpgradeButtonTransform() const { return upgradesBuyButton->GetTransform(); }

    bool IsUnlocked() const override;
    // Goes by the coins, whatever the upgrade's currency.
    bool IsNextUpgradeCanBePurchased() const;

    void Select() override;
    void UpgradeButton();
    void UpdateUI();
    void RedrawUpgradeButton() override;

    void OnDisable() override;

private:
    bool IsSelected() const;
    void UpdateSelectionState();
    void UpdateLockedState() const;
    void UpdateUpgradeState();
    void RedrawUpgradeElements();

    WeaponData* data = nullptr;
    int weaponIndex = 0;
    Ref<UIGamepadButton> gamepadButton;
};

}  // namespace Corvane::Brakkan
