#pragma once

#include "core/values/simple_callbacks.h"
#include "run/game_settings.h"
#include "run/levels/levels_database.h"

class City;

namespace Corvane::Brakkan {
class BaseEnemyBehavior;
class CharacterBehaviour;
class CharacterData;
}  // namespace Corvane::Brakkan

namespace Corvane::LevelSystem {

// How near a completed level has brought the next character. The fractions run from the experience that unlocked the
// last character to that which unlocks this one, and may pass 1.
struct CharacterSuggestion {
    float lastProgress = 0.0f;
    float currentProgress = 0.0f;
    Brakkan::CharacterData* character = nullptr;
};

// The keeper of the run: it loads a level's rooms one after another, opens the exits of a cleared room, and completes
// or fails the level. Its state outlives the scenes.
class LevelController {
public:
    static constexpr std::string_view AREA_TEXT = "AREA {0}-{1}";

    static inline Event<> OnPlayerExitLevelEvent;  // the player has entered a room's exit
    static inline Event<> OnPlayerDiedEvent;

    static LevelsDatabase& GetLevelsDatabase();
    static GameSettings& LevelSettings();
    static Object* LevelGameObject();
    // The level being played; in the menu, the one that is played next. Null before Init.
    static LevelData* CurrentLevelData();
    static WorldData* ActiveWorldData();  // null until one has been activated
    static int CurrentRoomIndex();
    static bool IsGameplayActive();

    // ---- Set-up

    static void Init();
    // Makes the level that is played next the current one, for the menu's recommended power.
    static void TurnToSavedLevel();
    static void CreateLevelObject();
    static Brakkan::CharacterBehaviour& SpawnPlayer();
    static void Unload();

    // ---- The city

    // Cities belong to the menu, which hands over the way to put one into the scene.
    using CityLoader = Ref<City> (*)(const WorldData& world, bool isFirstTime);
    static void SetCityLoader(CityLoader loader);
    // Loads the active world's city, if a world is active: in view with `isFirstTime`, else beside the view.
    static void LoadPedestal(bool isFirstTime);
    static Ref<City> CityBehavior();

    // ---- The level and its rooms

    static void LoadCurrentLevel();
    static void LoadLevel(int worldIndex, int levelIndex);
    // Switches the character, the enemies and the controls on when the first room can be walked, and then calls back.
    static void ActivateLevel(SimpleCallback completeCallback = {});
    static void LoadRoom(int index);
    static bool DoesNextRoomExist();
    // Starts over at the first room's enemies, without loading the scene again.
    static void ReloadRoom();
    static void UnloadLevel();
    static void ActivateWorld(WorldData& data);

    // ---- What happens in a room

    static void OnEnemyKilled(Brakkan::BaseEnemyBehavior& enemy);
    // For the rest of this room, deaths do not open the exits.
    static void EnableManualExitActivation();
    // Opens the exits if every enemy is dead.
    static void ActivateExit();
    static void OnPlayerExitLevel();
    // Only counts towards the coins shown; the level's reward is credited when it is complete.
    static void OnCoinPicked(int amount);
    // Credited at once.
    static void OnRewardedCoinPicked(int amount);
    static void UnfreezEnemy();

    // ---- Outcomes

    static void OnLevelCompleted();
    static void OnPlayerDied();
    static void OnLevelFailed();
    static void ReviveCharacter();
    static void IncreaseLevelInSave();

    // What the menu should offer when it next opens.
    static bool NeedCharacterSugession();
    static const CharacterSuggestion& GetCharacterSuggestion();
    static void InitCharacterSuggestion();
    static void DisableCharacterSuggestion();

    // ---- For development

    static void NextLevelDev();
    static void PrevLevelDev();
    static void DecreaseLevelInSaveDev();

    // Equal parts that add up to `value`; the last takes the remainder. None for fewer than one part.
    static std::vector<int> SplitIntEqually(int value, int partsAmount);

private:
    struct State;

    static void SpawnRoomItems(const RoomData& room);
    static void PutRewardsInRoom(int index);
    static void EnterNextRoom();
    static void StartFighting();
    static void PointArrowAt(std::string_view tag);
    static void UpdateCoinsText();

    static State state;
};

}  // namespace Corvane::LevelSystem
