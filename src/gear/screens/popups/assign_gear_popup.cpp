/*
 * Fills a scrolling list with the pieces that aren't equipped, reusing its cells between calls.
 */
#include "gear/screens/popups/assign_gear_popup.h"

void AssignGearPopup::OnCreate() {
    closeButton->AddEvent({this, [this] { Hide(); }});
}

void AssignGearPopup::UpdateUI(const Gear_Data::GearSlotData& slot, GearList list) {
    Log::Info("Data is ib the list {0} x {1}", slot.GearSlotName(), list.size());
    // The list is this method's own copy, so the caller's keeps its equipped pieces. Cells are
    // counted after this step.
    std::erase_if(list, [](const GearPtr& gear) { return gear->IsEquiped(); });
    GearUI::FitCells(items, list.size(), itemPrefab, *scrollRect->content);
    for (std::size_t i = 0; i < list.size(); ++i) items[i]->UpdateUI(list[i], true);
    scrollRect->SetNormalizedPosition(kVertical, 1.0f);
    emptyNotice->SetActive(list.empty());
}
