/*
 * Keeps the player's experience in the save and turns it into levels. Gained points first join a
 * collected count; ApplyExperience then moves that count into the total, compares the total with
 * the next level's threshold and raises the events. The numbers live in the save object and the
 * table pointer is static, so instances share both. Init has to set that pointer before a
 * threshold is looked up.
 */
#include "run/experience/experience_controller.h"

#include <algorithm>

#include "core/save/save_controller.h"
#include "engine/scene/log.h"
#include "player/character_behaviour.h"
#include "tween/floating_texts/floating_text_controller.h"

namespace Corvane {
namespace {

constexpr Vector3 kTextOffset{3.0f, 6.0f, 0.0f};  // from the player

ExperienceSave& Save() {
    return *SaveController::GetSaveObject<ExperienceSave>("Experience");
}

}  // namespace

void ExperienceController::Init(ExperienceDatabase& experienceDatabase) {
    Log::Info("Experience Controller init called");
    database = &experienceDatabase;
    experienceDatabase.Init();

    // Nothing takes experience away, so values below a new save's come from an edited one.
    ExperienceSave& save = Save();
    save.CurrentLevel = std::max(save.CurrentLevel, 1);
    save.CurrentExperiencePoints = std::max(save.CurrentExperiencePoints, 0);
    save.CollectedExperiencePoints = std::max(save.CollectedExperiencePoints, 0);
}

const ExperienceLevelData& ExperienceController::CurrentLevelData() {
    return database->GetDataForLevel(CurrentLevel());
}

const ExperienceLevelData& ExperienceController::NextLevelData() {
    // Beyond the end of the table this gives the last entry, because the lookup clamps the level.
    return database->GetDataForLevel(SaturatingAdd(CurrentLevel(), 1));
}

const ExperienceLevelData& ExperienceController::LastLevelData() {
    return database->experienceData.back();
}

int ExperienceController::GetXpPointsRequiredForLevel(int level) {
    return database->GetDataForLevel(level).experienceRequired;
}

int ExperienceController::CurrentLevel() {
    return Save().CurrentLevel;
}

int ExperienceController::ExperiencePoints() {
    return Save().CurrentExperiencePoints;
}

int ExperienceController::CollectedExperiencePoints() {
    return Save().CollectedExperiencePoints;
}

void ExperienceController::SetCurrentLevel(int level) {
    Save().CurrentLevel = level;
}

void ExperienceController::SetExperiencePoints(int points) {
    Save().CurrentExperiencePoints = points;
}

void ExperienceController::SetCollectedExperiencePoints(int points) {
    Save().CollectedExperiencePoints = points;
}

void ExperienceController::GainExperience(int amount) {
    // Added to whatever is still waiting, so the call below may apply more than the amount that
    // the text shows.
    SetCollectedExperiencePoints(SaturatingAdd(CollectedExperiencePoints(), amount));
    if (const Brakkan::CharacterBehaviour* player = Brakkan::CharacterBehaviour::GetBehaviour()) {
        const Vector3 position = player->GetTransform().Position() + kTextOffset;
        FloatingTextController::SpawnFloatingText("Stars", fmt::format("+{0}", amount), position);
    }
    ApplyExperience();
}

void ExperienceController::ApplyExperience() {
    // Copied before the collected count is cleared, because the event at the end still needs it.
    const int amount = CollectedExperiencePoints();
    if (amount <= 0) return;
    SetExperiencePoints(SaturatingAdd(ExperiencePoints(), amount));
    SetCollectedExperiencePoints(0);

    // Thresholds are totals, so levelling up subtracts nothing. With 90 points, 30 collected and
    // the next level at 100, the total becomes 120 and the level rises by one. If the level after
    // that needs 110, it has to wait for a later gain.
    if (ExperiencePoints() >= NextLevelData().experienceRequired) {
        SetCurrentLevel(SaturatingAdd(CurrentLevel(), 1));
        LevelIncreased();
    }
    ExperienceGained(amount);
}

void ExperienceController::SetLevelDev(int level) {
    SetCurrentLevel(level);
    // The total moves to the level's own threshold, so that points and level agree.
    SetExperiencePoints(GetXpPointsRequiredForLevel(level));
    LevelIncreased();
}

}  // namespace Corvane
