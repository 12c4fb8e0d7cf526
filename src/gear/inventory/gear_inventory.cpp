/*
 * Holds the owned pieces as a list of shared pointers, with four slots kept beside it. Queries
 * filter a copy of that list, yet its pointers lead to the same pieces, so a flag set through a
 * query's result changes the owned piece. New pieces are checked for a definition on their way in,
 * while loaded ones are not, which is why some queries drop undefined records first.
 */
#include "gear/inventory/gear_inventory.h"

#include <algorithm>

#include "core/events/event_dispatcher.h"
#include "gear/registry/game_resources.h"

using namespace Gear_Data;

namespace {

void AnnounceChange() {
    Halvek::EventDispatcher::Instance().Dispatch(EventKey::OnGearInventoryChange);
}

template <class Predicate>
GearPtr FindFirst(const GearList& gear, Predicate matches) {
    const auto found = std::ranges::find_if(gear, matches);
    return found == gear.end() ? nullptr : *found;
}

// A higher one is listed first.
struct Standing {
    // CurrentRank is clamped to 0 or more, so -1 puts a piece without a definition below every
    // defined one.
    int rank = -1;
    GearType type = GearType::All;
    int order = 0;
    int level = 0;
    // Compares the members in the order of their declaration, so moving one changes the sort. A
    // piece of rank 2 and level 1 stands above one of rank 1 and level 9.
    auto operator<=>(const Standing&) const = default;
};

Standing StandingOf(const GearSoftData& gear) {
    const GearHardData* definition = gear.GetGearHardData();
    if (!definition) return {};
    return {gear.CurrentRank(), definition->GetGearType(), definition->Order(), gear.CurrentLevel()};
}

}  // namespace

GearList GearInventory::KnownGear() const {
    GearList known = gearItems;
    std::erase_if(known, [](const GearPtr& gear) { return !gear->GetGearHardData(); });
    return known;
}

GearList GearInventory::GetAllGearInSlot(GearType type) const {
    GearList ofType = KnownGear();
    std::erase_if(ofType, [type](const GearPtr& gear) { return gear->GearTypeSoft() != type; });
    return ofType;
}

GearPtr GearInventory::GetItem(int id) const {
    return FindFirst(gearItems, [id](const GearPtr& gear) { return gear->Id() == id; });
}

bool GearInventory::Holds(const GearPtr& gear) const {
    return std::ranges::find(gearItems, gear) != gearItems.end();
}

GearPtr GearInventory::Add(int id, int rank) {
    return Add(std::make_shared<GearSoftData>(id, rank));
}

GearPtr GearInventory::Add(int id) {
    return Add(std::make_shared<GearSoftData>(id));
}

GearPtr GearInventory::Add(GearPtr gear) {
    if (!gear) return nullptr;
    if (!gear->GetGearHardData()) {
        Log::Warning("[GearSystem] There is no gear with the id {0}.", gear->Id());
        return nullptr;
    }
    gearItems.push_back(gear);
    AnnounceChange();
    return gear;
}

// Taken by value, so that the pointer compared stays the same while the list closes its gaps.
// Pieces match by address, so a twin stays, and the event goes out even when nothing matched.
void GearInventory::Remove(GearPtr gear) {
    std::erase(gearItems, gear);
    AnnounceChange();
}

GearSlotData& GearInventory::GetGearSlotByGearType(GearType type) {
    switch (type) {
        case GearType::Chest: return shieldSlot;
        case GearType::Boot: return coreSlot;
        case GearType::Head: return engineSlot;
        default: return weaponrySlot;
    }
}

void GearInventory::InitSlot() {
    for (GearSlotData* slot : Slots()) *slot = {};
}

void GearInventory::UnEquipWithGearType(GearType type) {
    for (const GearPtr& gear : GetAllGearInSlot(type)) gear->SetIsEquiped(false);
}

void GearInventory::EquipUI(const GearPtr& gear) const {
    if (!Holds(gear)) return;
    gear->SetIsEquiped(true);
    gear->AddAllStat();
}

void GearInventory::UnEquip(GearType type) {
    const GearPtr gear = FindFirst(GetAllGearInSlot(type), &GearSoftData::IsEquiped);
    // With no flagged piece it stops before the stats are touched. UnEquipWithGearType and
    // RemoveEquip clear flags alone.
    if (!gear) return;
    gear->SetIsEquiped(false);
    gear->RemoveAllStat();
}

void GearInventory::RemoveEquip() {
    for (const GearPtr& gear : gearItems) gear->SetIsEquiped(false);
}

GearPtr GearInventory::GearEquipCanCombo() {
    GearPtr best;
    for (const GearSlotData* slot : Slots()) {
        if (!slot->IsEquiped()) continue;
        const GearPtr& gear = slot->ItemEquip();
        // The count includes the equipped piece: 2 means itself and one twin, while 3 can be fused
        // already and is skipped.
        if (CountAlike(gear->Id(), gear->CurrentRank()) != 2) continue;
        if (!best || gear->CurrentRank() > best->CurrentRank()) best = gear;
    }
    return best;
}

// Stable, so that twins keep their places in the grid from one sort to the next.
void GearInventory::SortByRarety() {
    std::ranges::stable_sort(gearItems, std::greater(), [](const GearPtr& gear) { return StandingOf(*gear); });
}

std::string GearInventory::SaveToJson() {
    SaveDataModel saved{.wsl = weaponrySlot.CurrentLevel(),
                        .ssl = shieldSlot.CurrentLevel(),
                        .csl = coreSlot.CurrentLevel(),
                        .esl = engineSlot.CurrentLevel()};
    // Takes the whole list and not KnownGear, so records without a definition survive a save.
    for (const GearPtr& gear : gearItems) saved.i.push_back(*gear);
    return ToJson(saved);
}

bool GearInventory::LoadFromJson(std::string_view json) {
    const auto parsed = ParseSaved<SaveDataModel>(json);
    // Text that fails to parse becomes an empty model, which clears the gear and hands the slots
    // level 0.
    const SaveDataModel saved = parsed.value_or(SaveDataModel{});

    gearItems.clear();
    for (const GearSoftData& gear : saved.i) gearItems.push_back(std::make_shared<GearSoftData>(gear));
    // The list must be filled by now, since these lookups search it for the flagged pieces. A slot
    // without one gets null.
    weaponrySlot.SetData(saved.wsl, GetWeaponryEquipable());
    shieldSlot.SetData(saved.ssl, GetShieldEquipable());
    coreSlot.SetData(saved.csl, GetCoreEquipable());
    engineSlot.SetData(saved.esl, GetEngineEquipable());
    // No text at all counts as loaded, so LoadRecord sets nothing aside for a player without a
    // record.
    return parsed || json.empty();
}

GearPtr GearInventory::FindEquipped(GearType type) const {
    return FindFirst(KnownGear(), [type](const GearPtr& gear) {
        return gear->IsEquiped() && gear->GetGearHardData()->GetGearType() == type;
    });
}

int GearInventory::CountAlike(int id, int rank) const {
    const auto isAlike = [id, rank](const GearPtr& gear) { return gear->Id() == id && gear->CurrentRank() == rank; };
    return static_cast<int>(std::ranges::count_if(gearItems, isAlike));
}

namespace GearClaimExtentions {

namespace {

// The pack is empty or one int, which picks the constructor with or without a rank. Both branches
// end in Add(GearPtr), which refuses unknown ids.
template <class... Rank>
void AddGearOrDrone(int id, Rank... rank) {
    constexpr int kFirstDrone = 2401;
    constexpr int kLastDrone = 2404;
    GearInventory& inventory = GameResources::Instance().GetGearInventory();
    // Both ends count: 2404 makes a drone and 2405 an ordinary piece.
    if (id >= kFirstDrone && id <= kLastDrone) {
        inventory.Add(std::make_shared<DroneGearSoftData>(id, rank...));
    } else {
        inventory.Add(id, rank...);
    }
}

}  // namespace

void Claim(int id, int rank) {
    AddGearOrDrone(id, rank);
}

void Claim(int id) {
    AddGearOrDrone(id);
}

}  // namespace GearClaimExtentions
