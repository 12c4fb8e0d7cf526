/*
 * Turns the gap between required and actual power into a difficulty preset, kept in static state
 * for its readers. The upgrade and selection events run UpdateDifficulty, which recomputes it and
 * then raises BalanceUpdated, even when the result is the same. The preset is held by address, so
 * the database has to outlive its use.
 */
#include "run/balance/balance_controller.h"

#include "player/characters/characters_controller.h"
#include "player/weapons/weapons_controller.h"
#include "run/balance/balance_debug_text.h"
#include "run/levels/level_controller.h"

namespace Corvane::Brakkan {
namespace {

constexpr float kPowerPerUpgrade = 6.0f;

}  // namespace

void BalanceController::Init(const BalanceDatabase& balanceDatabase) {
    database = &balanceDatabase;

    // These end with the component.
    CharactersController::OnCharacterUpgradedEvent.Add(this, [](CharacterData*) { UpdateDifficulty(true); });
    CharactersController::OnCharacterSelectedEvent.Add(this, [](CharacterData*) { UpdateDifficulty(false); });
    WeaponsController::WeaponUpgraded.Add(this, [] { UpdateDifficulty(true); });
    WeaponsController::NewWeaponSelected.Add(this, [] { UpdateDifficulty(false); });

    // The numbers are ready before the debug text is made, since it writes them out on being
    // enabled.
    UpdateDifficulty(false);
    if (database->ShowDebugText()) debugText = BalanceDebugText::Create();
}

void BalanceController::OnDestroy() {
    // Static state outlives the component, so these go back to their initial values.
    currentDifficulty = &DEFAULT_DIFFICULTY;
    powerRequirement = 1;
    upgradesDifference = 0;
    Destroy(debugText.Get());
}

void BalanceController::UpdateDifficulty(bool highlight) {
    const LevelSystem::LevelData* level = LevelSystem::LevelController::CurrentLevelData();
    // The check for presets also keeps at(0) in PickPreset from throwing.
    if (!level || !database || database->DifficultyPresets().empty() || database->IgnoreDifficulty()) {
        currentDifficulty = &DEFAULT_DIFFICULTY;
        powerRequirement = 1;
    } else {
        powerRequirement = WeaponsController::GetCeilingKeyPower(level->requiredUpg) +
                           CharactersController::GetCeilingUpgradePower(level->requiredUpg);
        upgradesDifference = UpgradesBetween(powerRequirement, CurrentGeneralPower());
        currentDifficulty = &PickPreset(database->DifficultyPresets(), upgradesDifference);
    }
    BalanceUpdated(highlight);
}

int BalanceController::CurrentGeneralPower() {
    return CharactersController::SelectedCharacter()->GetCurrentUpgrade().stats.power +
           WeaponsController::GetCurrentWeapon()->GetCurrentUpgrade().power;
}

int BalanceController::UpgradesBetween(int requiredPower, int power) {
    // A required power of 30 against 12 gives 18 / 6 = 3; against 42 it gives -2, for a player who
    // is ahead.
    return RoundToInt(static_cast<float>(requiredPower - power) / kPowerPerUpgrade);
}

const DifficultySettings& BalanceController::PickPreset(const std::vector<DifficultySettings>& presets, int gap) {
    const DifficultySettings* lowestAbove = nullptr;
    const DifficultySettings* highest = &presets.at(0);
    for (const DifficultySettings& preset : presets) {
        const int threshold = preset.upgradeDifference;
        // The comparison is strict: with thresholds 0, 2 and 5, a gap of 1 picks 2 and a gap of 2
        // picks 5. A gap of 7 has none above it and gets the highest, 5. The presets need no
        // sorting.
        if (gap < threshold && (!lowestAbove || threshold < lowestAbove->upgradeDifference)) lowestAbove = &preset;
        if (threshold >= highest->upgradeDifference) highest = &preset;
    }
    return lowestAbove ? *lowestAbove : *highest;
}

}  // namespace Corvane::Brakkan
