#pragma once

#include "engine/storage/assets.h"
#include "gear/stats/stat_event.h"

namespace Gear_Data {

class GetDescriptionStat;

// A stat that gear can grant: its wording, and the event that announces it. Saved gear refers to it by id.
class StatHardData {
public:
    int Id() const { return id; }
    const std::string& Description() const { return description; }
    EventKey::StatEvent GetStatEvent() const { return statEvent; }

    void AddStat(const StatModifier& modifier) const { DispatchStat(statEvent, modifier, true); }
    void RemoveStat(const StatModifier& modifier) const { DispatchStat(statEvent, modifier, false); }

    std::string GetDescription(float value) const;  // "Attack + 5"
    std::string GetValueString(float value) const;  // "5"

    void Fields(Archive& archive);

private:
    int id = 0;
    std::string description;
    EventKey::StatEvent statEvent = EventKey::StatEvent::None;
    std::shared_ptr<GetDescriptionStat> descriptionFormat;
};

// A stat with one value.
class StatHardInfo {
public:
    const StatHardData* StatData() const { return statData; }
    const StatModifier& StatValue() const { return statValue; }

    FIELDS(statData, statValue)

private:
    AssetLink<StatHardData> statData;
    StatModifier statValue;
};

// A secondary stat, with a value for each rank.
class RankStat {
public:
    const StatHardData& StatData() const { return *statData; }
    const std::vector<StatModifier>& Values() const { return statValues; }

    // A rank outside the table is logged, and gives null or does nothing.
    const StatModifier* GetStatValue(int rankIndex) const;
    void AddStat(int rankIndex) const;
    void RemoveStat(int rankIndex) const;

    FIELDS(statData, statValues)
    void AfterRead(Archive& archive) const { archive.Require(statData != nullptr, "a statData"); }

private:
    AssetLink<StatHardData> statData;
    std::vector<StatModifier> statValues;
};

// All the secondary stats that gear can roll. An id that it lacks gives null or does nothing.
class RankStatData {
public:
    const std::vector<RankStat>& GetRankStat() const { return rankStat; }

    const RankStat* GetRankStats(int id) const;
    const StatModifier* GetRankStatValue(int id, int rankIndex) const;
    void AddStat(int id, int rankIndex) const;
    void RemoveStat(int id, int rankIndex) const;
    // The id of any one of them.
    int RandomRankStat() const;

    FIELDS(rankStat)

private:
    std::vector<RankStat> rankStat;
};

// A stat of a piece or a slot, with a value for each level. A level outside the table reads as its nearer end.
class LevelStatData {
public:
    const StatHardData& StatData() const { return *statData; }
    const std::vector<StatModifier>& Values() const { return values; }
    std::vector<StatModifier>& Values() { return values; }
    void SetValues(std::vector<StatModifier> list) { values = std::move(list); }
    const StatModifier& ValueAt(int levelIndex) const;

    void Equip(int levelIndex) const { statData->AddStat(ValueAt(levelIndex)); }
    void Unequip(int levelIndex) const { statData->RemoveStat(ValueAt(levelIndex)); }
    // These also take in the same stat's value in the rank table.
    void Equip(int rankIndex, int levelIndex) const;
    void Unequip(int rankIndex, int levelIndex) const;
    std::string GetDescription(int rankIndex, int levelIndex) const;

    FIELDS(statData, values)
    void AfterRead(Archive& archive) const { archive.Require(statData && !values.empty(), "a statData and values"); }

private:
    AssetLink<StatHardData> statData;
    std::vector<StatModifier> values;
};

}  // namespace Gear_Data
