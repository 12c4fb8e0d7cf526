/*
 * Finds popups by type: two of the lookups see only open ones, while GetGearDetailItemPopup also
 * reaches a closed one.
 */
#include "gear/huds/popup_hud.h"

#include "core/events/event_dispatcher.h"
#include "gear/screens/popups/assign_gear_popup.h"
#include "gear/screens/popups/gear_detail_item_popup.h"
#include "gear/screens/popups/gear_slot_item_detail_popup.h"

void PopupHUD::OnCreate() {
    SingleHUD::OnCreate();
    Halvek::EventDispatcher::Instance().AddListener(EventKey::OnLevelSystemUp, {this, &PopupHUD::OnLevelSystemUp});
}

AssignGearPopup* PopupHUD::AssignGearActive() const {
    return GetActiveFrame<AssignGearPopup>();
}

GearSlotItemDetailPopup* PopupHUD::GearSlotItemDetail() const {
    return GetActiveFrame<GearSlotItemDetailPopup>();
}

// GearUpgradePanel1::OnClose uses this to refill the key's details before it hides itself.
GearDetailItemPopup* PopupHUD::GetGearDetailItemPopup() {
    return GetFrame<GearDetailItemPopup>();
}
