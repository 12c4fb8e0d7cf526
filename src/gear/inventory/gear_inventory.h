#pragma once

#include "economy/registry/saved_record.h"
#include "gear/tables/gear_slot_data.h"

// The gear that the player owns and the four equipment slots, saved under "git". Adding and removing dispatch
// OnGearInventoryChange.
class GearInventory : public ISavedRecord {
public:
    using GearType = Gear_Data::GearType;
    using GearSlotData = Gear_Data::GearSlotData;

    struct SaveDataModel {
        std::vector<GearSoftData> i;
        int wsl = 0;  // the levels of the weaponry, shield, core and engine slots
        int ssl = 0;
        int csl = 0;
        int esl = 0;
        int dll = 0;  // those of the two drone slots, which stay 0
        int drl = 0;
        FIELDS(i, wsl, ssl, csl, esl, dll, drl)
    };

    // Every record, those without a definition too. Screens take KnownGear or the lists by type.
    const GearList& GearItems() const { return gearItems; }
    const GearList& GearItemss() const { return gearItems; }
    GearList KnownGear() const;
    // By stored type, in list order, without pieces that have no definition.
    GearList GetAllGearInSlot(GearType type) const;
    GearList GetWeaponries() const { return GetAllGearInSlot(GearType::Weapon); }
    GearList GetShields() const { return GetAllGearInSlot(GearType::Chest); }
    GearList GetCores() const { return GetAllGearInSlot(GearType::Boot); }
    GearList GetEngines() const { return GetAllGearInSlot(GearType::Head); }
    // The first piece of that definition, or null.
    GearPtr GetItem(int id) const;
    bool Holds(const GearPtr& gear) const;

    // These give the piece. For an id without a definition they log a warning, add nothing and give null.
    GearPtr Add(int id, int rank);
    GearPtr Add(int id);
    GearPtr Add(GearPtr gear);
    // Leaves the slots alone.
    void Remove(GearPtr gear);
    void RemoveAll() { gearItems.clear(); }

    GearSlotData& WeaponrySlot() { return weaponrySlot; }
    GearSlotData& ShieldSlot() { return shieldSlot; }
    GearSlotData& CoreSlot() { return coreSlot; }
    GearSlotData& EngineSlot() { return engineSlot; }
    std::array<GearSlotData*, 4> Slots() { return {&weaponrySlot, &shieldSlot, &coreSlot, &engineSlot}; }
    GearSlotData& GetGearSlotByGearType(GearType type);
    // Replaces the slots by four that have no tables.
    void InitSlot();

    // The first piece of the type that is flagged as equipped, or null.
    GearPtr GetWeaponryEquipable() const { return FindEquipped(GearType::Weapon); }
    GearPtr GetShieldEquipable() const { return FindEquipped(GearType::Chest); }
    GearPtr GetCoreEquipable() const { return FindEquipped(GearType::Boot); }
    GearPtr GetEngineEquipable() const { return FindEquipped(GearType::Head); }

    // These change the pieces' flags and not the slots; GearSlotData::EquipItem does both.
    void UnEquipWithGearType(GearType type);
    void EquipUI(const GearPtr& gear) const;
    void UnEquip(GearType type);
    void RemoveEquip();

    // Three alike can be fused.
    bool GearHasCombo(int id, int rank) const { return CountAlike(id, rank) >= 3; }
    bool GearCanCombo(int id, int rank) const { return CountAlike(id, rank) >= 2; }
    // The highest-ranked equipped piece that is one twin short of fusing, or null.
    GearPtr GearEquipCanCombo();

    // Descending by rank, then type, order and level. Pieces without a definition come last.
    void SortByRarety();
    void SwapItem(int i, int j) { std::swap(gearItems.at(i), gearItems.at(j)); }

    std::string SaveToJson() override;
    // Announces each slot's core stat, but not the equipped pieces' stats.
    bool LoadFromJson(std::string_view json) override;

    FIELDS(weaponrySlot, shieldSlot, coreSlot, engineSlot)

private:
    GearPtr FindEquipped(GearType type) const;
    int CountAlike(int id, int rank) const;

    GearList gearItems;
    GearSlotData weaponrySlot;
    GearSlotData shieldSlot;
    GearSlotData coreSlot;
    GearSlotData engineSlot;
};

// Grants gear by id.
namespace GearClaimExtentions {

inline bool IsGear(int id) {
    return id > 2000 && id <= 2998;
}
void Claim(int id, int rank);
void Claim(int id);

}  // namespace GearClaimExtentions
