// How the level controller ends a level, and what it leaves for the menu.

#include "platform/audio/audio_controller.h"
#include "platform/controls/control.h"
#include "player/character_behaviour.h"
#include "player/characters/characters_controller.h"
#include "player/weapons/weapons_controller.h"
#include "run/experience/experience_controller.h"
#include "run/game_controller.h"
#include "run/levels/level_save.h"
#include "run/levels/level_state.h"
#include "run/pages/ui_complete.h"
#include "run/pages/ui_game.h"
#include "ui/pages/ui_controller.h"

namespace Corvane::LevelSystem {

using namespace Brakkan;

namespace {

void Celebrate() {
    UIGame& page = *UIController::GetPage<UIGame>();
    page.DuckMusic();
    AudioController::PlaySound(AudioController::GetAudioClips().Winscreen);
    page.BadgeComplete->SetActive(true);
}

// Where `points` lies between two amounts of experience. With nothing between them, the way is done.
float ProgressBetween(int from, int to, int points) {
    // This also keeps the division below from dividing by zero.
    if (to <= from) return 1.0f;
    // From 100 to 300, 150 points give 50 / 200 = 0.25, and 350 points give 1.25, as nothing
    // clamps the result.
    return (static_cast<float>(points) - static_cast<float>(from)) / static_cast<float>(to - from);
}

}  // namespace

// Gameplay is switched off before anything else, so a call of OnPlayerDied that comes later
// returns at once and a completed level is not failed as well.
void LevelController::OnLevelCompleted() {
    const LevelData& level = *state.currentLevelData;
    state.run.isGameplayActive = false;
    Celebrate();

    WeaponsController::AddCards(level.GetCardsReward());
    UIController::GetPage<UIComplete>()->UpdateExperienceLabel(level.xpAmount);

    // The suggestion adds the level's xpAmount to the present points by itself, so it must be
    // worked out before that experience is credited, or it would count twice.
    InitCharacterSuggestion();
    IncreaseLevelInSave();
    SaveController::MarkAsSaveIsRequired();

    GameController::LevelComplete();
    level.OnLevelCompleted();
}

// In a world of three levels the index goes from 0 to 1 to 2 and then stays at 2.
void LevelController::IncreaseLevelInSave() {
    LevelSave& save = LevelSave::Get();
    if (GetLevelsDatabase().DoesNextLevelExist(save.WorldIndex, save.LevelIndex)) ++save.LevelIndex;
}

// The flag lets one death through; further calls do nothing until gameplay is active again, for
// example after ReviveCharacter.
void LevelController::OnPlayerDied() {
    if (!state.run.isGameplayActive) return;
    state.run.isGameplayActive = false;

    OnPlayerDiedEvent();
    Control::DisableMovementControl();
    GameController::OnLevelFailded();
}

void LevelController::OnLevelFailed() {
    state.currentLevelData->OnLevelFailed();
}

// Play goes on in the current room from its spawn point, with the room's objects and the run's
// counters left as they are. The gameplay flag has to be raised again, or the next death would be
// ignored by OnPlayerDied.
void LevelController::ReviveCharacter() {
    CharacterBehaviour& player = *state.characterBehaviour;
    const Vector3 spawnPoint = state.CurrentRoom().spawnPoint;
    state.run.isGameplayActive = true;

    player.SetPosition(spawnPoint);
    player.Reload(true);
    player.Activate(false);
    // Set a second time, so that the player ends up at the spawn point whatever Reload and
    // Activate did to the position.
    player.SetPosition(spawnPoint);
    player.ResetDetector();

    const float invulnerability = LevelSettings().invulnerabilityAfrerReviveDuration;
    if (invulnerability > 0.0f) player.MakeInvulnerable(invulnerability);
    Control::EnableMovementControl();
}

bool LevelController::NeedCharacterSugession() {
    return state.needCharacterSugession;
}

const CharacterSuggestion& LevelController::GetCharacterSuggestion() {
    return state.characterSuggestion;
}

// A suggestion needs a level that asks for one, a character already unlocked and another still to
// come. When one of these is lacking, the old characterSuggestion stays in place, so callers must
// ask NeedCharacterSugession before they use it.
void LevelController::InitCharacterSuggestion() {
    const LevelData& level = *state.currentLevelData;
    const CharacterData* last = CharactersController::LastUnlockedCharacter();
    CharacterData* next = CharactersController::NextCharacterToUnlock();
    state.needCharacterSugession = level.hasCharacterSuggestion && last && next;
    if (!state.needCharacterSugession) return;

    const int from = ExperienceController::GetXpPointsRequiredForLevel(last->requiredLevel);
    const int to = ExperienceController::GetXpPointsRequiredForLevel(next->requiredLevel);
    // With thresholds of 100 and 300, 150 points and an xpAmount of 50, the progress runs from
    // 0.25 to 0.5. The saturating sum stops at the limit of int instead of overflowing.
    const int points = ExperienceController::ExperiencePoints();
    state.characterSuggestion = {.lastProgress = ProgressBetween(from, to, points),
                                 .currentProgress = ProgressBetween(from, to, SaturatingAdd(points, level.xpAmount)),
                                 .character = next};
}

void LevelController::DisableCharacterSuggestion() {
    state.needCharacterSugession = false;
}

// This does not pass through OnLevelCompleted, so no cards are added, and a suggestion left from
// an earlier level is switched off.
void LevelController::NextLevelDev() {
    DisableCharacterSuggestion();
    IncreaseLevelInSave();
    GameController::OnLevelCompleteClosed();
}

void LevelController::PrevLevelDev() {
    DisableCharacterSuggestion();
    DecreaseLevelInSaveDev();
    GameController::OnLevelCompleteClosed();
}

// From the first level of a world this steps to the first level of the world before, as LevelIndex
// stays 0. At world 0, level 0 nothing changes.
void LevelController::DecreaseLevelInSaveDev() {
    LevelSave& save = LevelSave::Get();
    if (save.LevelIndex > 0) {
        --save.LevelIndex;
    } else {
        save.WorldIndex = std::max(save.WorldIndex - 1, 0);
    }
}

}  // namespace Corvane::LevelSystem
