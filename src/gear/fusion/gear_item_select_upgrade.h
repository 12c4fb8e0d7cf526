#pragma once

#include "gear/fusion/gear_upgrade_item_item.h"

// The bench of a fusion: the key piece, two slots for its twins, and a preview of the result.
class GearItemSelectUpgrade : public Component {
public:
    Ref<GearUpgradeItemItem> gearUpgradeItemSelected2;
    Ref<GearUpgradeItemItem> gearUpgradeItemSelected3;
    // The key at its next rank.
    Ref<Image> iconResult;
    Ref<Image> bgResult;
    Ref<Image> tagResult;
    Ref<Text> tagResultName;
    // The key as it is.
    Ref<Image> iconResult1;
    Ref<Image> bgResult1;
    Ref<Image> tagResult1;
    Ref<Text> tagResultName1;

    // Empties both slots. When the player taps a material away, `selected` is told of the list cell that it came from.
    void InitData(GearUpgradeItemItem::CellCallback selected, GearPtr itemKey);
    const GearPtr& ItemKey() const { return key; }
    bool HasKeyItem() const { return true; }

    bool CanAddItem() const;
    bool HasAnyItem() const;
    // Puts the cell's piece into the first empty slot, and says whether there was one.
    bool AddItemUpgrade(GearUpgradeItemItem& cell);
    void RemoveItem(const GearUpgradeItemItem& cell);
    // Empties both slots and deselects the cells that filled them.
    void Clear();

    // The slots hold two other owned pieces that are just like the key.
    bool CanUpgrade() const;
    // Raises the key's rank and uses the materials up. It does nothing unless CanUpgrade.
    void Upgrade();

private:
    GearUpgradeItemItem& Slot(std::size_t index) const;
    void ShowPreview();
    void Empty(std::size_t index);
    void GiveBack(std::size_t index);

    GearPtr key;
    std::array<Ref<GearUpgradeItemItem>, 2> roots;  // the list cells that filled the slots
    GearUpgradeItemItem::CellCallback onSelect;
};
