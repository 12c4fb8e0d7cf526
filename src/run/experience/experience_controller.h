#pragma once

#include "core/save/save_object.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "run/experience/experience_database.h"

namespace Corvane {

struct ExperienceSave : ISaveObject {
    int CurrentLevel = 1;
    int CurrentExperiencePoints = 0;
    int CollectedExperiencePoints = 0;  // gained, but not yet applied

    FIELDS(CurrentLevel, CurrentExperiencePoints, CollectedExperiencePoints)
};

// The player's experience and the level that it has earned. Both scenes have one, and share its state.
class ExperienceController : public Component {
public:
    static inline Event<int> ExperienceGained;  // with the amount just applied
    static inline Event<> LevelIncreased;

    void Init(ExperienceDatabase& experienceDatabase);

    // The table and what is read from it are known after Init; the saved numbers from the start.
    static const ExperienceDatabase& Database() { return *database; }
    static const ExperienceLevelData& CurrentLevelData();
    static const ExperienceLevelData& NextLevelData();
    static const ExperienceLevelData& LastLevelData();
    static int GetXpPointsRequiredForLevel(int level);

    static int CurrentLevel();
    static int ExperiencePoints();
    static int CollectedExperiencePoints();
    static void SetCurrentLevel(int level);
    static void SetExperiencePoints(int points);
    static void SetCollectedExperiencePoints(int points);

    // Shows the amount above the player and applies it.
    static void GainExperience(int amount);
    // Moves what was collected into the total. The level rises by one at most.
    static void ApplyExperience();

    static void SetLevelDev(int level);

private:
    static inline const ExperienceDatabase* database = nullptr;
};

}  // namespace Corvane
