#pragma once

#include "engine/storage/record.h"

namespace Corvane::Brakkan {

// One preset of difficulty: factors on the enemies' numbers.
struct DifficultySettings {
    std::string note = "Default";
    float healthMult = 1.0f;
    float damageMult = 1.0f;
    float restoredHpMult = 1.0f;  // on the health that a killed enemy gives back
    int upgradeDifference = 1;    // it applies while the player is fewer upgrades behind than this

    FIELDS(note, healthMult, damageMult, restoredHpMult, upgradeDifference)
};

class BalanceDatabase {
public:
    bool ignoreDifficulty = false;
    bool showDebugText = false;
    std::vector<DifficultySettings> difficultyPresets;

    FIELDS(ignoreDifficulty, showDebugText, difficultyPresets)

    bool IgnoreDifficulty() const { return ignoreDifficulty; }
    bool ShowDebugText() const { return showDebugText; }
    const std::vector<DifficultySettings>& DifficultyPresets() const { return difficultyPresets; }
};

}  // namespace Corvane::Brakkan
