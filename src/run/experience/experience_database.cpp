/*
 * Numbers the experience levels by their place in the table and looks them up by that number.
 */
#include "run/experience/experience_database.h"

namespace Corvane {

void ExperienceDatabase::Init() {
    int level = 0;
    for (ExperienceLevelData& entry : experienceData) entry.Level = ++level;
}

const ExperienceLevelData& ExperienceDatabase::GetDataForLevel(int level) const {
    // With 10 entries, level 0 gives index 0 and level 12 gives index 9.
    return experienceData.at(Clamp(level, 1, static_cast<int>(experienceData.size())) - 1);
}

void ExperienceDatabase::AfterRead(const Archive& archive) const {
    archive.Require(!experienceData.empty(), "at least one entry of experienceData");
}

}  // namespace Corvane
