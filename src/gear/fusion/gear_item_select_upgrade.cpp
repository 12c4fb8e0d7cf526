/*
 * Holds the fusion key and up to two materials, previews the key one rank up, and carries the
 * fusion out. Each filled slot shows the piece of a list cell, and `roots` remembers that cell, so
 * the two are filled and released together. A tap on a slot runs GiveBack, which hands the cell to
 * `onSelect`.
 */
#include "gear/fusion/gear_item_select_upgrade.h"

using namespace Gear_Data;

void GearItemSelectUpgrade::InitData(GearUpgradeItemItem::CellCallback selected, GearPtr itemKey) {
    onSelect = std::move(selected);
    key = std::move(itemKey);
    Clear();
    if (key) ShowPreview();
}

void GearItemSelectUpgrade::ShowPreview() {
    const GearHardData& definition = *key->GetGearHardData();
    // A key at rank 2 previews rank 3. One at the top rank previews itself, so no rank beyond the
    // last is asked for.
    const int nextRank = key->IsMaxRank() ? key->CurrentRank() : key->CurrentRank() + 1;
    const RaretyData& next = definition.GetRarety(nextRank);
    iconResult->SetSprite(definition.GetIcon(nextRank));
    bgResult->SetSprite(next.Frame());
    GearUI::ShowRarityTag(*tagResult, *tagResultName, next);

    GearUI::ShowPiece(*iconResult1, *bgResult1, *key);
    GearUI::ShowRarityTag(*tagResult1, *tagResultName1, key->CurrentRaretyData());
    for (std::size_t i = 0; i < roots.size(); ++i) Slot(i).frame->SetSprite(key->CurrentRaretyData().Frame());
}

GearUpgradeItemItem& GearItemSelectUpgrade::Slot(std::size_t index) const {
    return index == 0 ? *gearUpgradeItemSelected2 : *gearUpgradeItemSelected3;
}

bool GearItemSelectUpgrade::CanAddItem() const {
    return !Slot(0).Data() || !Slot(1).Data();
}

bool GearItemSelectUpgrade::HasAnyItem() const {
    return Slot(0).Data() || Slot(1).Data();
}

bool GearItemSelectUpgrade::AddItemUpgrade(GearUpgradeItemItem& cell) {
    if (!CanAddItem()) return false;
    const std::size_t index = Slot(0).Data() ? 1 : 0;
    roots.at(index) = cell;
    Slot(index).Initialized(cell.Data(), {this, [this, index](GearUpgradeItemItem&) { GiveBack(index); }});
    // Initialized has just reset IsSelect. Setting it afterwards makes a tap on the slot give the
    // piece back at once instead of opening the choose panel.
    Slot(index).IsSelect = true;
    return true;
}

void GearItemSelectUpgrade::RemoveItem(const GearUpgradeItemItem& cell) {
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (roots[i] == &cell) Empty(i);
    }
}

void GearItemSelectUpgrade::Clear() {
    for (std::size_t i = 0; i < roots.size(); ++i) Empty(i);
}

void GearItemSelectUpgrade::Empty(std::size_t index) {
    if (GearUpgradeItemItem* root = std::exchange(roots.at(index), nullptr)) root->IsSelect = false;
    Slot(index).Initialized(nullptr);
}

void GearItemSelectUpgrade::GiveBack(std::size_t index) {
    // The reference is taken first, because Empty nulls the entry in `roots`. Empty also deselects
    // the cell, so `onSelect` sees a release and not a new choice.
    GearUpgradeItemItem& root = *roots.at(index);
    Empty(index);
    onSelect(root);
}

bool GearItemSelectUpgrade::CanUpgrade() const {
    const GearInventory& owned = GearUI::Owned();
    // Equal slots cover both the same piece used twice and two empty slots.
    if (!owned.Holds(key) || key->IsMaxRank() || Slot(0).Data() == Slot(1).Data()) return false;
    const auto isTwin = [&](const GearPtr& gear) {
        return gear != key && owned.Holds(gear) && gear->Id() == key->Id() && gear->CurrentRank() == key->CurrentRank();
    };
    return isTwin(Slot(0).Data()) && isTwin(Slot(1).Data());
}

void GearItemSelectUpgrade::Upgrade() {
    if (!CanUpgrade()) return;
    key->Rankup();
    // The slots still hold the materials here, so Clear has to come last.
    for (std::size_t i = 0; i < roots.size(); ++i) GearUI::Discard(Slot(i).Data());
    Clear();
}
