#pragma once

#include "gear/fusion/gear_item_select_upgrade.h"

class GearUpgradePanel1;

// The list of a fusion's possible materials, which feeds the bench, and the button that fuses.
class GearUpgradeItemContainer : public Component {
public:
    ObjectTemplate itemPrefab;  // carries a GearUpgradeItemItem
    Ref<Transform> container;
    Ref<GearItemSelectUpgrade> gearItemSelectUpgrade;
    Ref<ButtonExplorer> upgradeButton;
    // These show while the button is live.
    Ref<Object> fuseLEffect;
    Ref<Object> fuseREffect;

    // Starts over with nothing selected. A list without a key tells `activePanel` whether anything is selected.
    void UpdateUI(const GearList& candidates, Callback<bool> activePanel, GearPtr itemKey, GearUpgradePanel1* panel,
                  Callback<> upgraded);
    // Follows a change of the cell's IsSelect.
    void OnSelectItem(GearUpgradeItemItem& cell);
    void ReturnStateAllItem();
    void UpgradeClick();

    GearUpgradePanel1* GetGearPanel() const { return gearPanel; }

    void OnCreate() override { upgradeButton->AddEvent({this, &GearUpgradeItemContainer::UpgradeClick}); }

private:
    void GenerateItem();
    void OnFocusItem(GearUpgradeItemItem& cell);
    // Opens the cells that are like this piece, and locks the others.
    void OpenCellsLike(const GearSoftData& gear);
    void LockCells();
    void UpdateUpgradeButton();

    std::vector<Ref<GearUpgradeItemItem>> Items;
    GearList data;
    Callback<bool> onActivePanel;
    Callback<> onUpgrade;
    Ref<GearUpgradePanel1> gearPanel;
};
