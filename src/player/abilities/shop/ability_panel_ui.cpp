/*
 * Fills one entry of the ability list and reports a tap to the ability manager by the index that
 * Setup stored.
 */
#include "player/abilities/shop/ability_panel_ui.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "player/abilities/ability_manager.h"
#include "player/abilities/level_stars.h"

namespace Corvane::Brakkan {

void AbilityPanelUI::Setup(const AbilityData& data, int index) {
    Index_val = index;
    AbilityName->SetText(data.Name);
    AbilityBg->SetSprite(data.BG);
    frame->SetColor(data.color);
    stars->Show(data);
    // Setting up a panel again drops its glow, so a selection has to be made afterwards.
    SetSelected(false);
}

void AbilityPanelUI::SetSelected(bool isSelected) const {
    if (glowBorder) glowBorder->SetActive(isSelected);
}

void AbilityPanelUI::OnPanelClicked() const {
    AbilityManager::Instance->OnAbilityPanelClicked(Index_val);
}

}  // namespace Corvane::Brakkan
