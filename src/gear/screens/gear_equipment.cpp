/*
 * Draws the four equipment slots and opens a slot's popup on a tap. GearEquipment pairs each slot
 * of the owned inventory with the panel's list for it, and the slot item keeps both for the popup.
 */
#include "gear/screens/gear_equipment.h"

#include "gear/huds/popup_hud.h"
#include "gear/screens/gear_panel.h"
#include "gear/screens/popups/gear_slot_item_detail_popup.h"

void GearSlotItem::UpdateUI(Gear_Data::GearSlotData* slot, const GearList& list) {
    constexpr float kEmptyAlpha = 0.2f;
    data = slot;
    listItem = list;
    if (!data) return Log::Error("data is null  initdata before calling.");

    const bool isFilled = data->IsEquiped();
    iconGear->SetActive(isFilled);
    bgGear->SetActive(isFilled);
    bgBottom->SetAlpha(isFilled ? 1.0f : kEmptyAlpha);
    // An empty slot has no piece to dereference.
    if (isFilled) GearUI::ShowPiece(*iconGear, *bgGear, *data->ItemEquip());
    // The slot's level counts from 0 and is shown from 1, so 0 reads as "1".
    levelText->SetText(std::to_string(data->CurrentLevel() + 1));
    upgradeableGO->SetActive(data->Enhanceable() && data->EnoughLevel());
}

void GearSlotItem::OpenPopup() {
    GearUI::PlayButtonSound();
    PopupHUD::Instance()->Show<GearSlotItemDetailPopup>()->UpdateUI(data, listItem);
}

void GearEquipment::UpdateUI(const GearPanel& panel) {
    GearInventory& owned = GearUI::Owned();
    weaponrySlot->UpdateUI(&owned.WeaponrySlot(), panel.GearWeaponries());
    shieldSlot->UpdateUI(&owned.ShieldSlot(), panel.GearShields());
    coreSlot->UpdateUI(&owned.CoreSlot(), panel.GearCores());
    engineSlot->UpdateUI(&owned.EngineSlot(), panel.GearEngines());
}
