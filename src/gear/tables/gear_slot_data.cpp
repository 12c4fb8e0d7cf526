/*
 * Keeps a slot's level and piece in step with the stats they grant, by announcing what is taken
 * back and what is added. Levelup and SetData both end by equiping the first core stat at the
 * level just set, while EquipItem and UnEquipItem do the same for the piece's own stats. LoadPrice
 * and LoadStats fill the tables by formula, and AfterRead checks that one level index fits them
 * all.
 */
#include "gear/tables/gear_slot_data.h"

#include "economy/player_level/level_progress_data.h"
#include "engine/scene/log.h"
#include "gear/inventory/gear_inventory.h"
#include "gear/registry/game_resources.h"
#include "gear/tables/table_lookup.h"

namespace Gear_Data {

int GearSlotData::MaxLevel() const {
    return LastIndex(levels);
}

void GearSlotData::Levelup() {
    if (currentLevel >= MaxLevel()) return;
    // The old value has to go before the level changes: with values 10 and 13, this takes back 10
    // and the last line adds 13.
    coreStats.front().Unequip(currentLevel);
    ++currentLevel;
    EquipBaseCoreStatsData();
}

bool GearSlotData::Enhanceable() const {
    // The level test also guards the lookup, since an empty table has a MaxLevel of -1.
    return currentLevel < MaxLevel() && levels[currentLevel].Enhanceable();
}

bool GearSlotData::EnoughLevel() const {
    return GameResources::Instance().LevelProgress().GetCurrentLevel() >= currentLevel;
}

void GearSlotData::EquipItem(GearPtr gear) {
    item = std::move(gear);
    if (!item) return;
    item->AddAllStat();
    item->SetIsEquiped(true);
    ResetGear(*item);
}

void GearSlotData::UnEquipItem() {
    if (IsExist()) {
        item->RemoveAllStat();
        item->SetIsEquiped(false);
        item = nullptr;
    }
    // Runs for an empty slot too, because other owned pieces of this type may still carry the
    // flag.
    RemoveUnnecessary();
}

void GearSlotData::AddItemStat() const {
    if (IsExist()) item->AddAllStat();
}

void GearSlotData::RemoveItemStat() const {
    if (IsExist()) item->RemoveAllStat();
}

void GearSlotData::CheckHasItem() {
    if (!GameResources::Instance().GetGearInventory().Holds(item)) UnEquipItem();
}

void GearSlotData::SetData(int level, GearPtr itemEquip) {
    // With ten levels, a saved 12 becomes 9 and a saved -1 becomes 0. The piece's own stats are
    // not announced here, which is left to AddItemStat.
    currentLevel = std::max(0, std::min(level, MaxLevel()));
    if (currentLevel != level) Log::Warning("[GearSystem] The {0} slot has no level {1}.", gearSlotName, level);
    item = std::move(itemEquip);
    EquipBaseCoreStatsData();
}

void GearSlotData::LoadPrice() {
    int step = 1;
    for (LevelGear& level : levels) {
        // The cost grows in a straight line: with chipEnhance at 200, the first three levels cost
        // 200, 400 and 600.
        level.priceUpgrade = {itemStack.Id(), chipEnhance * step};
        // Only the first material is worked out here, and further entries stay as they are.
        if (level.enhanceRequire.empty()) level.enhanceRequire.emplace_back(itemMatStack.Id(), 0);
        level.enhanceRequire.front().SetAmount(matEnhanhce * step);
        ++step;
    }
}

void GearSlotData::LoadStats() {
    constexpr int kLevelsPerTier = 20;
    for (std::size_t stat = 0; stat < coreStats.size(); ++stat) {
        std::vector<StatModifier>& values = coreStats[stat].Values();
        values.front().Value = static_cast<float>(start.at(stat));
        for (int level = 1; level < std::ssize(values); ++level) {
            // The division drops the remainder, so the step changes at levels 20, 40 and so on.
            // With start 10, offset 2 and amplitude 1, level 19 has 48, and level 20 adds 3 to
            // make 51.
            const int step = offset.at(stat) + amplitude.at(stat) * (level / kLevelsPerTier);
            values[level].Value = values[level - 1].Value + static_cast<float>(step);
        }
    }
}

void GearSlotData::AfterRead(Archive& archive) const {
    archive.Require(!levels.empty() && coreStats.size() >= 2, "levels, and at least two coreStats");
    for (const LevelStatData& stat : coreStats) {
        archive.Require(stat.Values().size() == levels.size(), "a value of each core stat for each level");
    }
}

void GearSlotData::EquipBaseCoreStatsData() const {
    if (!coreStats.empty()) coreStats.front().Equip(currentLevel);
}

void GearSlotData::RemoveUnnecessary() const {
    GameResources::Instance().GetGearInventory().UnEquipWithGearType(gearType);
}

}  // namespace Gear_Data
