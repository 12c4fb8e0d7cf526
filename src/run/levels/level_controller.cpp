/*
 * Holds the state of the level being played and carries it from loading through fighting to
 * unloading. Init settles on the saved level. In the Game scene, CreateLevelObject and SpawnPlayer
 * come before LoadLevel, and ActivateLevel after it, because the later steps use what the earlier
 * ones left in the shared static state. Its run part is reset as a whole, while the level, world
 * and player pointers are kept apart from it. Coins picked up in a level are counted separately
 * from the player's currency, and the text shows the sum.
 */
#include "run/levels/level_controller.h"

#include <algorithm>

#include "core/utilities/core_extensions.h"
#include "economy/currencies/currency_controller.h"
#include "enemies/enemy_controller.h"
#include "platform/camera/camera_controller.h"
#include "platform/controls/control.h"
#include "platform/controls/ui_gamepad_button.h"
#include "player/character_behaviour.h"
#include "player/characters/characters_controller.h"
#include "player/weapons/weapons_controller.h"
#include "run/balance/balance_controller.h"
#include "run/drops/drop.h"
#include "run/game_controller.h"
#include "run/levels/level_save.h"
#include "run/levels/level_state.h"
#include "run/pages/ui_game.h"
#include "run/rooms/active_room.h"
#include "run/rooms/nav_mesh_controller.h"
#include "ui/pages/ui_controller.h"

namespace Corvane::LevelSystem {

using namespace Brakkan;

LevelController::State LevelController::state;

LevelsDatabase& LevelController::GetLevelsDatabase() {
    return *LevelSettings().levelsDatabase;
}

GameSettings& LevelController::LevelSettings() {
    return *GameSettings::GetSettings();
}

Object* LevelController::LevelGameObject() {
    return state.levelGameObject;
}

LevelData* LevelController::CurrentLevelData() {
    return state.currentLevelData;
}

WorldData* LevelController::ActiveWorldData() {
    return state.activeWorldData;
}

int LevelController::CurrentRoomIndex() {
    return state.run.currentRoomIndex;
}

bool LevelController::IsGameplayActive() {
    return state.run.isGameplayActive;
}

void LevelController::Init() {
    state.run = {};
    // The saved indexes are checked against the database, so it is initialised before them.
    GetLevelsDatabase().Init();
    TurnToSavedLevel();
}

// The city never moves past the last world, so a world beyond it comes from a damaged save. It stands for the world
// that it wraps to, which is the one played anyway, so that the next world's index does not overflow. A level beyond
// the world's last would be a random one, never the last that leads on, so it stands for the last.
void LevelController::TurnToSavedLevel() {
    LevelSave& save = LevelSave::Get();
    // With three worlds, a saved index of 7 becomes 7 % 3 = 1, and -2 becomes 0. The remainder
    // needs at least one world.
    save.WorldIndex = std::max(save.WorldIndex, 0) % GetLevelsDatabase().GetWorldsAmount();
    const int levels = static_cast<int>(GetLevelsDatabase().GetWorld(save.WorldIndex).levels.size());
    // With five levels, a saved 9 becomes 4. The inner max keeps the upper bound from dropping to
    // -1 for a world without levels, as std::clamp requires the lower bound not to exceed the
    // upper.
    save.LevelIndex = std::clamp(save.LevelIndex, 0, std::max(levels - 1, 0));
    state.currentLevelData = &GetLevelsDatabase().GetLevel(save.WorldIndex, save.LevelIndex);
}

void LevelController::CreateLevelObject() {
    constexpr Vector3 kOutOfTheWay{0.0f, 0.0f, -1000.0f};
    Object& root = Object::Create("[LEVEL]");
    state.levelGameObject = root;
    state.backWallCollider =
        LevelSettings().backWallCollider.Instantiate(kOutOfTheWay, kNoRotation, &root.GetTransform());
    NavMeshController::Init(root, LevelSettings().navMeshData);
    ActiveRoom::Init(root);
}

CharacterBehaviour& LevelController::SpawnPlayer() {
    const CharacterData& character = *CharactersController::SelectedCharacter();
    WeaponData& weapon = *WeaponsController::GetCurrentWeapon();

    Object& playerObject = LevelSettings().playerPrefab.Instantiate();
    playerObject.SetName("[CHARACTER]");
    // Kept in the static state, because loading, activating and unloading a level all reach the
    // player through it.
    CacheComponent(playerObject, state.characterBehaviour);

    CharacterBehaviour& player = *state.characterBehaviour;
    player.SetStats(character.GetCurrentUpgrade().stats);
    player.Init();
    player.SetGraphics(character.GetCurrentStage().prefab, false, false);
    player.SetGun(&weapon, weapon.GetCurrentUpgrade(), false, false, false);
    return player;
}

void LevelController::Unload() {
    if (state.activeWorldData) state.activeWorldData->UnloadWorld();
    // Only the run part is reset. The world pointer stays, so LoadPedestal can still read it
    // afterwards.
    state.run = {};
    ActiveRoom::ClearLevelData();
}

void LevelController::SetCityLoader(CityLoader loader) {
    state.loadCity = loader;
}

void LevelController::LoadPedestal(bool isFirstTime) {
    // SetCityLoader has to have been called before this runs with an active world. Without an
    // active world, the previous city is kept.
    if (state.activeWorldData) state.cityBehavior = state.loadCity(*state.activeWorldData, isFirstTime);
}

Ref<City> LevelController::CityBehavior() {
    return state.cityBehavior;
}

void LevelController::LoadCurrentLevel() {
    LoadLevel(LevelSave::Get().WorldIndex, LevelSave::Get().LevelIndex);
}

void LevelController::LoadLevel(int worldIndex, int levelIndex) {
    // A level that is still loaded makes this call do nothing, even for other indexes. UnloadLevel
    // or Unload has to clear the flag first.
    if (state.run.isLevelLoaded) return;
    state.run.isLevelLoaded = true;
    state.run.isExitEntered = false;

    LevelData& level = GetLevelsDatabase().GetLevel(worldIndex, levelIndex);
    state.currentLevelData = &level;
    ActiveRoom::SetLevelData(level);
    level.OnLevelInitialised();
    ActiveRoom::SetLevelData(worldIndex, levelIndex);
    ActivateWorld(*level.world);
    BalanceController::UpdateDifficulty(false);

    state.run.lastLevelMoneyCollected = 0;
    Control::DisableMovementControl();
    UpdateCoinsText();
    UIController::GetPage<UIGame>()->InitRoomsUI(level.rooms, 0);

    state.run.currentRoomIndex = 0;
    state.roomRewards = DistributeRewardBetweenRooms(level);
    LoadRoom(0);
    // The player's agent is off while the level waits. ActivateLevel starts the movement from its
    // navigation mesh callback.
    state.characterBehaviour->DisableAgent();
    PointArrowAt("Enemy");
}

void LevelController::ActivateLevel(SimpleCallback completeCallback) {
    EnemyController::OnLevelWillBeStarted();
    // Relies on LoadLevel having set the active world; there is no check for null.
    GameController::PlayCustomMusic(state.activeWorldData->uniqueWorldMusicClip);

    state.run.isGameplayActive = true;
    CameraController::EnableCamera(CameraType::Gameplay);

    state.run.currentRoomIndex = 0;
    state.run.lastLevelMoneyCollected = 0;
    UpdateCoinsText();
    // The room index was set to 0 just above, so this is the first room's spawn point.
    state.characterBehaviour->SetPosition(state.CurrentRoom().spawnPoint);

    // Fighting and movement wait for the navigation mesh. The callback may run after this function
    // has returned, so it captures completeCallback by value.
    NavMeshController::InvokeOrSubscribe(NavMeshCallback(Unowned([completeCallback] {
        StartFighting();
        state.characterBehaviour->ActivateMovement();
        state.currentLevelData->OnLevelStarted();
        UIGamepadButton::DisableAllTags();
        UIGamepadButton::EnableTag(UIGamepadButtonTag::Game);
        // Comes last, so that fighting and movement have been started by the time the caller is
        // told. GameController marks the game active at this point.
        completeCallback();
    })));
}

void LevelController::UnloadLevel() {
    // A second call in a row ends here, because the first one clears the flag.
    if (!state.run.isLevelLoaded) return;

    NavMeshController::Reset();
    Drop::DestroyActiveObjects();
    state.characterBehaviour->Disable();
    // The level state hears of the unloading before its room is unloaded, and its pointer is
    // dropped only after that. It can be null even while the level counts as loaded.
    if (state.loadedLevel) state.loadedLevel->OnLevelUnloaded();
    ActiveRoom::Unload();
    ActiveRoom::ClearLevelData();

    state.loadedLevel = nullptr;
    state.run.isLevelLoaded = false;
    state.run.isExitEntered = false;
}

void LevelController::ActivateWorld(WorldData& data) {
    // Only a change of world unloads the old one, and that happens before the pointer moves on.
    if (state.activeWorldData && state.activeWorldData != &data) state.activeWorldData->UnloadWorld();
    state.activeWorldData = &data;
    // Also for the world that was active already, whose pools went with the last Game scene.
    data.LoadWorld();
}

void LevelController::OnCoinPicked(int amount) {
    // Counted for this run only and not added to the player's currency here. With 100 coins owned
    // and 5 picked up, the text shows 105 while the currency stays at 100.
    state.run.lastLevelMoneyCollected = SaturatingAdd(state.run.lastLevelMoneyCollected, amount);
    UpdateCoinsText();
}

void LevelController::OnRewardedCoinPicked(int amount) {
    // Added to the currency at once and left out of the run's count, or the text would include
    // these coins twice.
    CurrencyController::Add(CurrencyType::Coins, amount);
    UpdateCoinsText();
}

void LevelController::UpdateCoinsText() {
    const int coins = SaturatingAdd(CurrencyController::Get(CurrencyType::Coins), state.run.lastLevelMoneyCollected);
    if (UIGame* page = UIController::GetPage<UIGame>()) page->UpdateCoinsText(coins);
}

}  // namespace Corvane::LevelSystem
