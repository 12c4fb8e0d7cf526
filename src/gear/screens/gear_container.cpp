/*
 * Shows owned gear as a grid of cells, each drawing its piece and opening its details on a tap.
 * The container passes every piece to a cell, and the cell keeps the pointer, so Refresh can
 * redraw it after the piece has changed. Pieces need a definition, which both the drawing and the
 * upgrade mark dereference.
 */
#include "gear/screens/gear_container.h"

#include "core/logging/logs.h"
#include "economy/items/inventory.h"
#include "economy/player_level/unlock_feature.h"
#include "gear/huds/popup_hud.h"
#include "gear/registry/game_resources.h"
#include "gear/screens/popups/gear_detail_item_popup.h"

using namespace Gear_Data;

namespace {

int MaterialOf(GearType type) {
    switch (type) {
        case GearType::Chest: return ConstantItemID::ShieldMatId;
        case GearType::Boot: return ConstantItemID::ReatorMatId;
        case GearType::Head: return ConstantItemID::PropulsionMatId;
        default: return ConstantItemID::WeaponryMatId;
    }
}

}  // namespace

void GearItemView::UpdateUI(GearPtr gear, bool passive) {
    dataStack = std::move(gear);
    isPassive = passive;
    Refresh();
}

void GearItemView::Refresh() {
    GetObject().SetName(dataStack->GetGearHardData()->Name());
    GearUI::ShowPiece(*icon, *frame, *dataStack);
    tagText->SetText(dataStack->CurrentRaretyData().TagName());
    equippedGO->SetActive(dataStack->IsEquiped());
    upgradeableGO->SetActive(IsUpgradeable());
}

bool GearItemView::IsUpgradeable() const {
    const int level = dataStack->CurrentLevel();
    // A piece may be at the player's level but not above it: with player level 5, a piece at 5
    // passes and one at 6 does not.
    if (level > GearUI::PlayerLevel() || !GearUI::IsUnlocked(&UnlockFeature::CanUnlockEnhanceGear)) return false;

    const GearHardData& definition = *dataStack->GetGearHardData();
    // Levels count from 1 and steps from 0, so level 3 reads step 2. The max keeps a saved level
    // of 0 at the first step.
    const LevelGear& step = definition.LevelAt(std::max(level, 1) - 1);
    // Only the first requirement's amount counts; the material itself follows from the gear type.
    const int materials = step.EnhanceRequire().empty() ? 0 : step.EnhanceRequire().front().Amount();
    const Inventory& items = GameResources::GetInventory();
    return items.EnoughPrice(step.PriceUpgrade()) &&
           items.EnoughPrice({MaterialOf(definition.GetGearType()), materials});
}

void GearItemView::OpenDetails() {
    GearUI::PlayButtonSound();
    PopupHUD::Instance()->Show<GearDetailItemPopup>()->InitData(dataStack, this, isPassive);
}

void GearContainer::UpdateUI(const GearList& list) {
    data = list;
    GearUI::FitCells(Items, data.size(), itemPrefab, *container, itemScale);
    for (std::size_t i = 0; i < data.size(); ++i) Items[i]->UpdateUI(data[i], false);
}

void GearContainer::ScrollToTop() {
    scrollRect->SetNormalizedPosition(kVertical, 1.0f);
}

void GearContainer::Reload() {
    container->SetActive(false);
    // Ends active, whatever it was before.
    container->SetActive(true);
}

GearItemView* GearContainer::GetGearItemTutorial() const {
    if (!data.empty()) return Items.front();
    Halvek::Logs::Log("Not found Item");
    return nullptr;
}
