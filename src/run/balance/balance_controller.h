#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "run/balance/balance_database.h"

namespace Corvane::Brakkan {

// Picks the difficulty preset from the gap between the power that the current level expects and the player's. Both
// scenes have one, and share its state.
class BalanceController : public Component {
public:
    static inline const DifficultySettings DEFAULT_DIFFICULTY;

    static inline Event<bool> BalanceUpdated;  // with whether an upgrade caused it

    // After the characters and weapons controllers.
    void Init(const BalanceDatabase& balanceDatabase);

    static void UpdateDifficulty(bool highlight);

    static const DifficultySettings& CurrentDifficulty() { return *currentDifficulty; }
    static int PowerRequirement() { return powerRequirement; }
    static int UpgradesDifference() { return upgradesDifference; }  // above 0 when the player is behind
    static int CurrentGeneralPower();

    // The gap in upgrades, each of which is worth 6 power.
    static int UpgradesBetween(int requiredPower, int power);
    // The preset of the lowest threshold above the gap, or else of the highest. There must be one.
    static const DifficultySettings& PickPreset(const std::vector<DifficultySettings>& presets, int gap);

    void OnDestroy() override;

private:
    static inline const BalanceDatabase* database = nullptr;
    static inline const DifficultySettings* currentDifficulty = &DEFAULT_DIFFICULTY;
    static inline int powerRequirement = 1;
    static inline int upgradesDifference = 0;

    Ref<Object> debugText;
};

}  // namespace Corvane::Brakkan
