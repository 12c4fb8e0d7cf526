#pragma once

#include "menu/upgrades/ui_upgrades_abstract_page.h"
#include "menu/upgrades/weapon_panel_ui.h"

namespace Corvane::Brakkan {

// The page on which weapons are equipped and upgraded. It unlocks none: the weapons controller does, by their cards.
class UIWeaponPage : public UIUpgradesAbstractPage<WeaponPanelUI, WeaponData> {
public:
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    WeaponPanelUI* GetPanel(const WeaponData* weapon) const override;
    // Whether an upgrade can be paid for.
    bool IsAnyActionAvailable() const;
    void UpdateUI();

protected:
    void EnableGamepadButtonTag() override;
    void HidePage(SimpleCallback onFinish) override;
    int SelectedIndex() const override;

private:
    void OnWeaponUnlocked(WeaponData* /*weapon*/) { UpdateUI(); }
};

}  // namespace Corvane::Brakkan
