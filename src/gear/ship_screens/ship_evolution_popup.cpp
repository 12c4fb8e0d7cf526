/*
 * Plays an evolution in steps: the old look with sparks, a white flash, then the stages of
 * StagedFrame with the new look. The opening wait is kept in sequence, so hiding the popup cancels
 * it through ResetStages().
 */
#include "gear/ship_screens/ship_evolution_popup.h"

void ShipEvolutionPopup::Init(const ShipInfor& ship) {
    shipInfo = &ship;
    UpdateUI();
}

void ShipEvolutionPopup::UpdateUI() {
    constexpr float kTransferTime = 1.0f;  // seconds
    icon->SetSprite(shipInfo->GetIcon());
    oldIcon->SetSprite(shipInfo->GetOldIcon());
    UpdateSpecials();

    ResetStages();
    tranferEffectGo->SetActive(true);
    GearUI::Burst(*tranferEffect);
    sequence = Motion::After(kTransferTime, {this, &ShipEvolutionPopup::Flash});
}

void ShipEvolutionPopup::UpdateSpecials() {
    const std::vector<ShipSpecialInfo>& specials = shipInfo->ShipSpecial();
    const int level = shipInfo->CurrentLevel();
    // Picks the row to highlight. If a stage took 10 levels, level 19 would give 20 / 10 = 2, the
    // third row.
    const int stage = (level + 1) / ShipInfor::kLevelsPerStage;
    for (int i = 0; i < std::ssize(shipEnhanceItems); ++i) {
        shipEnhanceItems[i]->SetActive(i < std::ssize(specials));
        if (i < std::ssize(specials)) shipEnhanceItems[i]->UpdateUI(specials[i], level, i == stage);
    }
}

void ShipEvolutionPopup::Flash() {
    tranferEffectGo->SetActive(false);
    whiteFrame->Show({this, &ShipEvolutionPopup::OnFlashEnded});
}

void ShipEvolutionPopup::OnFlashEnded() {
    // The flash is not part of sequence, so it can end after the popup has been hidden.
    if (Showed()) PlayStages();
}
