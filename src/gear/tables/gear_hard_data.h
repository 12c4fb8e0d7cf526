#pragma once

#include "core/values/game_action.h"
#include "economy/items/item.h"
#include "gear/tables/gear_data.h"
#include "gear/tables/level_gear.h"

class GearSoftData;

namespace Gear_Data {

// The definition of a piece of gear. The pieces that the player owns are GearSoftData.
class GearHardData : public Item {
public:
    GearType GetGearType() const { return gearType; }
    void SetGearType(GearType value) { gearType = value; }
    // Among pieces of one rank and type, a higher order is listed first.
    int Order() const { return order; }
    void SetOrder(int value) { order = value; }
    const std::vector<LevelGear>& Levels() const { return *levels; }
    // An index outside the table reads as its nearer end. The entry at a rank's index has that rank's selling price.
    const LevelGear& LevelAt(int index) const;
    const std::vector<LevelStatData>& PrimaryStatDatas() const { return primaryStatDatas; }
    // The secondary stat that every new piece starts with.
    const StatHardData& FirstRankStatData() const { return *firstRankStatData; }

    // The two highest ranks have an icon of their own.
    Sprite GetIcon(int currentRank) const;
    // A rank outside the table is logged, and gives the last rarity.
    const RaretyData& GetRarety(int rankIndex) const;

    // These add new pieces to the gear inventory.
    void Claim(int amount) override;
    virtual std::shared_ptr<GearSoftData> AddNewGear(int rank);
    std::shared_ptr<GearSoftData> AddGear() { return AddNewGear(0); }

    // These announce the primary stats and run the matching action.
    void Equip(int rankIndex, int levelIndex) const;
    void Unequip(int rankIndex, int levelIndex) const;

    std::shared_ptr<Corvane::GameAction<>> equipAction;
    std::shared_ptr<Corvane::GameAction<>> unequipAction;

    FIELDS_AFTER(Item, gearType, order, iconSpecial, levels, primaryStatDatas, firstRankStatData)
    void AfterRead(Archive& archive) const;

private:
    GearType gearType = GearType::All;
    int order = 0;
    Sprite iconSpecial;
    AssetLink<std::vector<LevelGear>> levels;
    std::vector<LevelStatData> primaryStatDatas;
    AssetLink<StatHardData> firstRankStatData;
};

// The definition of a drone, whose primary stats are its own rather than the player's.
class DroneGearHardData : public GearHardData {
public:
    float RebornCooldown() const { return rebornCooldown; }
    const RankStatData& SecondStats() const { return secondStats; }

    int GetDamage(int levelIndex) const { return PrimaryStat(EventKey::StatEvent::DroneAttack, levelIndex, 0); }
    int GetHP(int levelIndex) const { return PrimaryStat(EventKey::StatEvent::DroneHp, levelIndex, 100); }
    float GetFireRate(int /*levelIndex*/) const { return fireRate; }
    float GetCooldown() const { return rebornCooldown; }
    // The first primary stat with that event, cut to a whole number.
    int PrimaryStat(EventKey::StatEvent event, int levelIndex, int fallback) const;

    std::shared_ptr<GearSoftData> AddNewGear(int rank) override;

    FIELDS_AFTER(GearHardData, fireRate, rebornCooldown, secondStats)

private:
    float fireRate = 0.0f;
    float rebornCooldown = 0.0f;  // seconds
    RankStatData secondStats;
};

}  // namespace Gear_Data
