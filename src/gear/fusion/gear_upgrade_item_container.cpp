/*
 * Lists the candidate pieces and keeps their cells in step with the bench. A choice in a cell and
 * a release from a slot both end in OnSelectItem, which updates the bench, then decides which
 * cells stay open and whether the button is live. UpgradeClick fuses, announces it and opens the
 * result panel.
 */
#include "gear/fusion/gear_upgrade_item_container.h"

#include "core/events/event_dispatcher.h"
#include "gear/fusion/gear_upgrade_panels.h"
#include "gear/fusion/gear_upgrade_succes_panel.h"
#include "gear/huds/panel_hud.h"

void GearUpgradeItemContainer::UpdateUI(const GearList& candidates, Callback<bool> activePanel, GearPtr itemKey,
                                        GearUpgradePanel1* panel, Callback<> upgraded) {
    data = candidates;
    onActivePanel = std::move(activePanel);
    onUpgrade = std::move(upgraded);
    gearPanel = panel;
    // The bench lets go of the old cells here, before GenerateItem gives them new pieces.
    gearItemSelectUpgrade->InitData({this, &GearUpgradeItemContainer::OnSelectItem}, std::move(itemKey));
    GenerateItem();
    ReturnStateAllItem();
}

void GearUpgradeItemContainer::GenerateItem() {
    GearUI::FitCells(Items, data.size(), itemPrefab, *container);
    for (std::size_t i = 0; i < data.size(); ++i) {
        Items[i]->Initialized(data[i], {this, &GearUpgradeItemContainer::OnSelectItem},
                              {this, &GearUpgradeItemContainer::OnFocusItem});
    }
}

void GearUpgradeItemContainer::ReturnStateAllItem() {
    gearItemSelectUpgrade->Clear();
    // Each cell is matched against its own piece, so its icon gets full alpha. `defaultValue`
    // alone would open the cell but leave the icon dimmed.
    for (std::size_t i = 0; i < data.size(); ++i) Items[i]->SetTick(data[i]->Id(), data[i]->CurrentRank(), true, false);
    UpdateUpgradeButton();
}

void GearUpgradeItemContainer::OnFocusItem(GearUpgradeItemItem& cell) {
    for (GearUpgradeItemItem* other : Items) {
        if (other != &cell) other->CloseChoosePanel();
    }
}

void GearUpgradeItemContainer::OnSelectItem(GearUpgradeItemItem& cell) {
    GearItemSelectUpgrade& bench = *gearItemSelectUpgrade;
    // IsSelect already has its new value. A released cell leaves its slot here. A newly chosen one
    // is in no slot yet, so it keeps its flag and is added below, or is deselected again if both
    // slots are taken.
    bench.RemoveItem(cell);
    if (cell.IsSelect) cell.IsSelect = bench.AddItemUpgrade(cell);

    if (bench.CanAddItem()) {
        OpenCellsLike(*cell.Data());
    } else {
        LockCells();
    }
    UpdateUpgradeButton();
    // With a key this is skipped: GearUpgradePanel1 would answer by rebuilding the list, which
    // clears the selection just made.
    if (!bench.ItemKey()) onActivePanel(bench.HasAnyItem());
}

void GearUpgradeItemContainer::OpenCellsLike(const GearSoftData& gear) {
    for (GearUpgradeItemItem* cell : Items) cell->SetTick(gear.Id(), gear.CurrentRank(), false, false);
}

void GearUpgradeItemContainer::LockCells() {
    for (GearUpgradeItemItem* cell : Items) {
        cell->CloseChoosePanel();
        cell->SetTick(-1, -1, false, false);
    }
}

void GearUpgradeItemContainer::UpdateUpgradeButton() {
    const bool isLive = gearItemSelectUpgrade->CanUpgrade();
    upgradeButton->SetState(isLive);
    fuseLEffect->SetActive(isLive);
    fuseREffect->SetActive(isLive);
}

void GearUpgradeItemContainer::UpgradeClick() {
    if (!gearItemSelectUpgrade->CanUpgrade()) return;
    onUpgrade();
    gearItemSelectUpgrade->Upgrade();
    // Upgrade has emptied both slots, so this turns the button and its effects off.
    UpdateUpgradeButton();
    Halvek::EventDispatcher::Instance().Dispatch(EventKey::OnFuseGear);
    PanelHUD::Instance()->Show<GearUpgradeSuccesPanel>()->InitData(*this, gearItemSelectUpgrade->ItemKey());
}
