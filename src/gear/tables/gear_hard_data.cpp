/*
 * Answers questions about a gear definition by level or rank, creates owned pieces from it, and
 * starts or ends its primary stats. New pieces go through the virtual AddNewGear, which lets a
 * drone add its own kind of piece.
 */
#include "gear/tables/gear_hard_data.h"

#include "core/logging/logs.h"
#include "gear/inventory/gear_inventory.h"
#include "gear/registry/game_resources.h"
#include "gear/tables/table_lookup.h"

namespace Gear_Data {

const LevelGear& GearHardData::LevelAt(int index) const {
    return NearestEntry(Levels(), index);
}

Sprite GearHardData::GetIcon(int currentRank) const {
    // Ranks 0 to 2 keep the ordinary icon; 3 and above get the special one.
    return currentRank >= static_cast<int>(Rarety::Elite) ? iconSpecial : Icon();
}

const RaretyData& GearHardData::GetRarety(int rankIndex) const {
    const auto& rarities = GameResources::Instance().GetGearData().GetGearRaretyData().GetRaretyData();
    if (IsInTable(rarities, rankIndex)) return rarities[rankIndex];
    Halvek::Logs::LogError("Out of range array: " + Name());
    // The table has at least one entry, which is checked when it is read, so there is a last one
    // to return.
    return rarities.back();
}

// An amount of zero or less adds nothing. The pieces start at rank 0.
void GearHardData::Claim(int amount) {
    for (int count = 0; count < amount; ++count) AddGear();
}

GearPtr GearHardData::AddNewGear(int rank) {
    return GameResources::Instance().GetGearInventory().Add(Id(), rank);
}

// The stats are announced before the action runs. The rank is not used, and the action is
// optional.
void GearHardData::Equip(int /*rankIndex*/, int levelIndex) const {
    for (const LevelStatData& stat : primaryStatDatas) stat.Equip(levelIndex);
    if (equipAction) equipAction->Execute();
}

void GearHardData::Unequip(int rankIndex, int levelIndex) const {
    for (const LevelStatData& stat : primaryStatDatas) stat.Unequip(rankIndex, levelIndex);
    if (unequipAction) unequipAction->Execute();
}

// LevelAt and FirstRankStatData follow these links without a check of their own, so a definition
// lacking them must be refused here.
void GearHardData::AfterRead(Archive& archive) const {
    archive.Require(levels && !levels->empty(), "at least one level");
    archive.Require(firstRankStatData != nullptr, "a firstRankStatData");
}

// Later stats with the same event are ignored, and 12.9 comes back as 12. The fallback applies
// only when no stat matches: GetHP then gives 100, but a listed 0 stays 0.
int DroneGearHardData::PrimaryStat(EventKey::StatEvent event, int levelIndex, int fallback) const {
    for (const LevelStatData& stat : PrimaryStatDatas()) {
        if (stat.StatData().GetStatEvent() == event) return TruncateToInt(stat.ValueAt(levelIndex).Value);
    }
    return fallback;
}

// Builds the piece here because it must be a DroneGearSoftData; the base version passes just the
// id and rank.
GearPtr DroneGearHardData::AddNewGear(int rank) {
    return GameResources::Instance().GetGearInventory().Add(std::make_shared<DroneGearSoftData>(Id(), rank));
}

}  // namespace Gear_Data
