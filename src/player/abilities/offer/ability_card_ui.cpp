/*
 * Fills an offer card from an ability and, on a tap, applies that ability and reports it to the
 * slot machine, which then closes the offer.
 */
#include "player/abilities/offer/ability_card_ui.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/text.h"
#include "player/abilities/ability_manager.h"
#include "player/abilities/level_stars.h"
#include "player/abilities/offer/ability_slot_machine_ui.h"

void AbilityCardUI::Setup(const AbilityData& ability) {
    // Held by address, so the ability must outlive the card.
    data = &ability;
    frame->SetColor(ability.color);
    iconImage->SetSprite(ability.BG);
    nameText->SetText(ability.Name);
    Descriptiontxt->SetText(ability.Description);
    stars->Show(ability);
    // Dropping this card's handler first keeps repeated setups from stacking up subscriptions.
    selectButton->onClick.RemoveAll(this);
    selectButton->onClick.Add(this, &AbilityCardUI::OnSelectClicked);
}

void AbilityCardUI::OnSelectClicked() const {
    AbilitySlotMachineUI& machine = *AbilitySlotMachineUI::Instance;
    if (!machine.IsOfferOpen()) return;
    AbilityManager::Instance->ApplyAbility(data->AbilityType);
    machine.OnAbilitySelected(*data);
}
