#pragma once

#include "engine/storage/record.h"

namespace Corvane {

enum class ExperienceRewardType { None = 0, CharacterUpg = 1, WeaponsUpg = 2, AbllityUpg = 3, Equipment = 4 };
ENUM_NAMES(ExperienceRewardType, None, CharacterUpg, WeaponsUpg, AbllityUpg, Equipment)

// One experience level, and the reward that can be bought on reaching it.
struct ExperienceLevelData {
    ExperienceRewardType rewardType = ExperienceRewardType::None;
    int experienceRequired = 0;  // in total
    int coinsRequired = 0;
    int Level = 0;  // from 1; set by the database

    FIELDS(rewardType, experienceRequired, coinsRequired)
};

// The experience levels, lowest first. There is at least one.
class ExperienceDatabase {
public:
    std::vector<ExperienceLevelData> experienceData;

    void Init();
    // The nearest entry for a level outside the table.
    const ExperienceLevelData& GetDataForLevel(int level) const;

    FIELDS(experienceData)
    void AfterRead(const Archive& archive) const;
};

}  // namespace Corvane
