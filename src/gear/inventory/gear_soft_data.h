#pragma once

#include "gear/tables/gear_hard_data.h"

// One piece of gear that the player owns. Two pieces can be alike, so one is known by its address.
//
// A saved piece may have an id or a rank that the tables lack. It is written back as it was read.
class GearSoftData {
public:
    GearSoftData() = default;  // to be read from a save
    explicit GearSoftData(int id);
    // Rolls one more secondary stat for each rank.
    GearSoftData(int id, int rank);
    virtual ~GearSoftData() = default;

    int Id() const { return i; }
    // Null when the id is not that of any gear.
    Gear_Data::GearHardData* GetGearHardData() const;

    int CurrentLevel() const { return lv; }  // from 1
    bool IsMaxLevel() const;
    void Levelup();

    // Always within the rarity table.
    int CurrentRank() const;
    bool IsMaxRank() const;
    const Gear_Data::RaretyData& CurrentRaretyData() const;
    // Gains a rank and a secondary stat, unless it is at the top.
    void Rankup();
    void DroneRankUp() { r = SaturatingAdd(r, 1); }

    // In the order they were gained. A saved id may be missing from the rank table.
    const std::vector<int>& SecondStatIds() const { return ss; }
    void AddNewSecondStat();
    // These announce the secondary stats at the present rank.
    void AddAllStat() const;
    void RemoveAllStat() const;

    bool IsEquiped() const { return ie; }
    void SetIsEquiped(bool value) { ie = value; }
    Gear_Data::GearType GearTypeSoft() const { return gt; }
    void SetGearTypeSoft(Gear_Data::GearType value) { gt = value; }
    // The player has seen it.
    bool IsNewChecked() const { return inc; }
    void SetIsNewChecked(bool value) { inc = value; }
    void CheckNew() { inc = true; }
    void UnCheckNew() { inc = false; }

    FIELDS(i, lv, r, ss, ie, gt, inc)

private:
    int i = 0;
    int lv = 0;
    int r = 0;
    std::vector<int> ss;
    bool ie = false;
    Gear_Data::GearType gt = Gear_Data::GearType::All;
    bool inc = false;
    mutable Gear_Data::GearHardData* gearDataCache = nullptr;
};

using GearPtr = std::shared_ptr<GearSoftData>;
using GearList = std::vector<GearPtr>;

// An owned drone, with its own fighting numbers.
class DroneGearSoftData : public GearSoftData {
public:
    using GearSoftData::GearSoftData;

    int Damage() const { return PrimaryStat(EventKey::StatEvent::DroneAttack, 0); }
    int HP() const { return PrimaryStat(EventKey::StatEvent::DroneHp, 100); }
    float FireRate() const { return static_cast<float>(PrimaryStat(EventKey::StatEvent::DroneFirerate, 1)); }

private:
    int PrimaryStat(EventKey::StatEvent event, int fallback) const;
};
