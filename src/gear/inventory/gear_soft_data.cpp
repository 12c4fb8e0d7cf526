/*
 * Builds and advances one owned piece, taking its definition from the item database and its rank
 * rules from the gear tables. The raw rank may lie outside the rarity table, so stats are handled
 * at a clamped rank. An equipped piece takes its stats back before a level or rank gain and
 * announces them again after it.
 */
#include "gear/inventory/gear_soft_data.h"

#include "economy/items/item_database.h"
#include "engine/scene/log.h"
#include "gear/registry/game_resources.h"
#include "gear/tables/table_lookup.h"

using namespace Gear_Data;

namespace {

const std::vector<RaretyData>& Rarities() {
    return GameResources::Instance().GetGearData().GetGearRaretyData().GetRaretyData();
}

const RankStatData& RankTable() {
    return GameResources::Instance().GetGearData().GetRankStatData();
}

}  // namespace

GearSoftData::GearSoftData(int id) : i(id), lv(1) {
    if (const GearHardData* definition = GetGearHardData()) {
        gt = definition->GetGearType();
        ss.push_back(definition->FirstRankStatData().Id());
    }
}

GearSoftData::GearSoftData(int id, int rank) : GearSoftData(id) {
    r = rank;
    Log::Info("Id{0}lv{1}r{2}", i, lv, r);
    // Counts the clamped rank, so a rank beyond the table rolls no extra stats. Rank 2 gives a
    // known piece three ids: the definition's first one and two rolled.
    for (int rolled = 0; rolled < CurrentRank(); ++rolled) AddNewSecondStat();
}

GearHardData* GearSoftData::GetGearHardData() const {
    // Only a hit is kept; an id that is not gear is looked up again at each call.
    if (!gearDataCache)
        gearDataCache = dynamic_cast<GearHardData*>(GameResources::Instance().GetItemDatabase().Find(i));
    return gearDataCache;
}

bool GearSoftData::IsMaxLevel() const {
    const GearHardData* definition = GetGearHardData();
    return !definition || lv >= std::ssize(definition->Levels());
}

void GearSoftData::Levelup() {
    if (IsMaxLevel()) return;
    if (ie) RemoveAllStat();
    ++lv;
    if (ie) AddAllStat();
}

int GearSoftData::CurrentRank() const {
    return std::clamp(r, 0, LastIndex(Rarities()));
}

bool GearSoftData::IsMaxRank() const {
    return r >= LastIndex(Rarities());
}

const RaretyData& GearSoftData::CurrentRaretyData() const {
    return NearestEntry(Rarities(), r);
}

void GearSoftData::Rankup() {
    if (IsMaxRank()) return;
    // Must come before r changes, because the stats are removed at the current rank.
    if (ie) RemoveAllStat();
    // Starts from the clamped rank, so a saved -3 goes to 1.
    r = CurrentRank() + 1;
    AddNewSecondStat();
    if (ie) AddAllStat();
}

void GearSoftData::AddNewSecondStat() {
    const int id = RankTable().RandomRankStat();
    Log::Info("RandomRankStat() returned: {0}", id);
    ss.push_back(id);
}

void GearSoftData::AddAllStat() const {
    for (const int id : ss) RankTable().AddStat(id, CurrentRank());
}

void GearSoftData::RemoveAllStat() const {
    for (const int id : ss) RankTable().RemoveStat(id, CurrentRank());
}

int DroneGearSoftData::PrimaryStat(EventKey::StatEvent event, int fallback) const {
    const auto* drone = dynamic_cast<const DroneGearHardData*>(GetGearHardData());
    return drone ? drone->PrimaryStat(event, CurrentLevel(), fallback) : fallback;
}
