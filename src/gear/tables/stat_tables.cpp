/*
 * Finds a stat's modifier by rank or by level, then announces it through the stat's event or puts
 * it into words. Rank lookups go from RankStatData to RankStat and give null on a miss, while
 * level lookups settle on the nearest entry. The LevelStatData calls that take a rank join the
 * two, and reach the rank table through GameResources.
 */
#include "gear/tables/stat_tables.h"

#include "core/utilities/random_helper.h"
#include "economy/registry/record_kinds.h"
#include "gear/registry/game_resources.h"
#include "gear/tables/description_stat.h"
#include "gear/tables/gear_data.h"
#include "gear/tables/table_lookup.h"

namespace Gear_Data {

namespace {

const RankStatData& RankTable() {
    return GameResources::Instance().GetGearData().GetRankStatData();
}

}  // namespace

std::string StatHardData::GetDescription(float value) const {
    return descriptionFormat->GetDescriotion(description, value);
}

std::string StatHardData::GetValueString(float value) const {
    return descriptionFormat->GetValueString(value);
}

void StatHardData::Fields(Archive& archive) {
    archive.FieldList("id, description, statEvent", id, description, statEvent);
    // Writing ends here, so descriptionFormat is read from an archive but not written back by this
    // method.
    if (!archive.IsReading()) return;

    using Formats = RecordKinds<GetDescriptionStat>;
    Formats::Register<PrefixFlatDescriptionStat, PrefixPercentDescriptionStat, SuffixFlatDescriptionStat,
                      SuffixPercentDescriptionStat>();
    Archive format = archive.Member("descriptionFormat");
    descriptionFormat = Formats::Read(format);
}

const StatModifier* RankStat::GetStatValue(int rankIndex) const {
    // The pointer leads into the table itself, so it holds only while statValues is unchanged.
    // With five values, rank 4 is the last that is found.
    if (IsInTable(statValues, rankIndex)) return &statValues[rankIndex];
    Halvek::Logs::LogError("Out of range array: " + statData->Description());
    return nullptr;
}

void RankStat::AddStat(int rankIndex) const {
    if (const StatModifier* value = GetStatValue(rankIndex)) statData->AddStat(*value);
}

void RankStat::RemoveStat(int rankIndex) const {
    if (const StatModifier* value = GetStatValue(rankIndex)) statData->RemoveStat(*value);
}

// If two entries share an id, the first one answers for both.
const RankStat* RankStatData::GetRankStats(int id) const {
    const auto entry =
        std::ranges::find_if(rankStat, [id](const RankStat& stat) { return stat.StatData().Id() == id; });
    return entry == rankStat.end() ? nullptr : &*entry;
}

const StatModifier* RankStatData::GetRankStatValue(int id, int rankIndex) const {
    const RankStat* stat = GetRankStats(id);
    return stat ? stat->GetStatValue(rankIndex) : nullptr;
}

void RankStatData::AddStat(int id, int rankIndex) const {
    if (const RankStat* stat = GetRankStats(id)) stat->AddStat(rankIndex);
}

void RankStatData::RemoveStat(int id, int rankIndex) const {
    if (const RankStat* stat = GetRankStats(id)) stat->RemoveStat(rankIndex);
}

int RankStatData::RandomRankStat() const {
    const RankStat* drawn = Helper::RandomHelper::RandomInCollection(rankStat);
    // 0 means that nothing was drawn, so a caller has to tell it apart from a real id.
    return drawn ? drawn->StatData().Id() : 0;
}

const StatModifier& LevelStatData::ValueAt(int levelIndex) const {
    // Among ten values, level 12 reads entry 9. AfterRead has made sure that there is at least
    // one.
    return NearestEntry(values, levelIndex);
}

// Makes two separate announcements, one for the rank and one for the level. If the rank table
// lacks the stat, only the level's value is added.
void LevelStatData::Equip(int rankIndex, int levelIndex) const {
    RankTable().AddStat(statData->Id(), rankIndex);
    Equip(levelIndex);
}

// Needs the same rank and level as the matching Equip, or the amounts taken back differ from those
// given.
void LevelStatData::Unequip(int rankIndex, int levelIndex) const {
    RankTable().RemoveStat(statData->Id(), rankIndex);
    Unequip(levelIndex);
}

std::string LevelStatData::GetDescription(int rankIndex, int levelIndex) const {
    const StatModifier* rankValue = RankTable().GetRankStatValue(statData->Id(), rankIndex);
    // Shows the sum of what Equip announces in two parts: a rank value of 3 and a level value of
    // 12 read as 15. A missing rank value counts as 0.
    return statData->GetDescription((rankValue ? rankValue->Value : 0.0f) + ValueAt(levelIndex).Value);
}

}  // namespace Gear_Data
