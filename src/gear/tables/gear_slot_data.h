#pragma once

#include "gear/inventory/gear_soft_data.h"

namespace Gear_Data {

// One of the four equipment slots: its table of levels, the level bought so far, and the piece that is in it.
class GearSlotData {
public:
    int Id() const { return id; }
    const std::string& GearSlotName() const { return gearSlotName; }
    GearType GetGearType() const { return gearType; }
    int MaterialID() const { return materialID; }
    const std::vector<LevelGear>& Levels() const { return levels; }
    // Only the first is announced; the slot's popup shows two.
    const std::vector<LevelStatData>& Stats() const { return coreStats; }

    // From 0, and always within Levels().
    int CurrentLevel() const { return currentLevel; }
    int MaxLevel() const;
    bool IsMaxLevel() const { return currentLevel == MaxLevel(); }
    // Does nothing at the top level. Paying is the caller's job.
    void Levelup();
    // The item inventory holds the next step's price and materials.
    bool Enhanceable() const;
    // The player level has reached the slot's.
    bool EnoughLevel() const;

    const GearPtr& ItemEquip() const { return item; }
    bool IsExist() const { return item && item->GetGearHardData(); }
    bool IsEquiped() const { return IsExist() && item->IsEquiped(); }
    // It does not take out a piece that is there already: call UnEquipItem first.
    void EquipItem(GearPtr gear);
    // Also clears the flag of every other owned piece of this type.
    void UnEquipItem();
    void AddItemStat() const;
    void RemoveItemStat() const;
    void ResetGear(GearSoftData& data) const { data.SetGearTypeSoft(gearType); }
    // Empties the slot if its piece is no longer owned.
    void CheckHasItem();

    // Restores a saved slot and announces its core stat. A level outside the table becomes its nearer end.
    void SetData(int level, GearPtr itemEquip);

    // For authors: these work out the prices and the core stats from the last seven fields.
    void LoadPrice();
    void LoadStats();

    FIELDS(id, gearSlotName, gearType, levels, coreStats, materialID, chipEnhance, matEnhanhce, itemStack, itemMatStack,
           start, offset, amplitude)
    void AfterRead(Archive& archive) const;

private:
    void EquipBaseCoreStatsData() const;
    void RemoveUnnecessary() const;

    int id = 0;
    std::string gearSlotName;
    int currentLevel = 0;
    GearType gearType = GearType::All;
    std::vector<LevelGear> levels;
    std::vector<LevelStatData> coreStats;
    GearPtr item;
    int materialID = 0;

    int chipEnhance = 200;  // each step costs this much more than the last
    int matEnhanhce = 1;    // and this many more materials
    ItemStack itemStack;    // the item of the price
    ItemStack itemMatStack;
    std::vector<int> start;      // of each core stat
    std::vector<int> offset;     // its step from level to level
    std::vector<int> amplitude;  // by which that step grows every 20 levels
};

}  // namespace Gear_Data
