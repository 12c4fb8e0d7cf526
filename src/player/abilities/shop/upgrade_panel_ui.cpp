/*
 * Fills the upgrade popup for one ability and sends purchases to the ability manager by index.
 * After a purchase attempt the popup is filled again, so price, bars and counts follow the
 * ability's current state.
 */
#include "player/abilities/shop/upgrade_panel_ui.h"

#include <fmt/format.h>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/text.h"
#include "engine/motion/motion.h"
#include "player/abilities/ability_manager.h"

namespace {

constexpr float kFillTime = 0.3f;  // seconds

}  // namespace

void UpgradePanelUI::Setup(const AbilityData& ability, int index) {
    // The pointer is read again after an upgrade, so the ability must stay at this address.
    currentAbility = &ability;
    currentIndex = index;
    nameText->SetText(ability.Name);
    descriptionText->SetText(ability.Description);
    iconImage->SetSprite(ability.BG);
    UpdateStatBars();

    // Null means there is no further level: the coin disappears and the button stops responding.
    const Abilities* next = ability.NextLevel();
    upgradeText->SetText(next ? fmt::format(" UPGRADE {0}", next->CoinsAmount) : "BUYED");
    BtnCoin->SetSprite(CoinImg);
    BtnCoin->SetActive(next != nullptr);
    upgradeButton->SetInteractable(next != nullptr);
}

void UpgradePanelUI::UpdateStatBars() const {
    const int bought = currentAbility->CurrentBuy;
    const int total = currentAbility->TotalLocked;
    for (Image* bar : {damageBar, rangeBar}) {
        // A fill still running from the previous ability would otherwise overwrite the new value.
        Motion::KillAllOf(bar);
        if (bought <= 0) {
            bar->SetFillAmount(0.0f);
        } else {
            // With 2 of 5 levels bought, the bar glides to 0.4.
            Motion::Fill(bar, static_cast<float>(bought) / static_cast<float>(total), kFillTime);
        }
    }
    for (Text* text : {TotalTextDamage, TotalTextRange}) text->SetText(fmt::format("{}/{}", bought, total));
}

void UpgradePanelUI::HandleUpgrade() {
    if (!currentAbility) return;
    AbilityManager::Instance->OnUpgradeAbilityButtonClicked(currentIndex);
    Setup(*currentAbility, currentIndex);
}
