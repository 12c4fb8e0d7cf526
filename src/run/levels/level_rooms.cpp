// The level controller's way through the rooms.

#include "core/startup/game_loading.h"
#include "core/utilities/core_extensions.h"
#include "enemies/enemy_controller.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "platform/audio/audio_controller.h"
#include "platform/controls/control.h"
#include "platform/haptics/haptic.h"
#include "player/abilities/ability_manager.h"
#include "player/abilities/in_game_ability.h"
#include "player/abilities/offer/ability_slot_machine_ui.h"
#include "player/character_behaviour.h"
#include "run/drops/drop.h"
#include "run/levels/level_save.h"
#include "run/levels/level_state.h"
#include "run/pages/ui_game.h"
#include "run/rooms/active_room.h"
#include "run/rooms/exit_point_behaviour.h"
#include "run/rooms/nav_mesh_controller.h"
#include "ui/overlay/overlay.h"
#include "ui/pages/ui_controller.h"

namespace Corvane::LevelSystem {

using namespace Brakkan;

namespace {

// All in seconds.
constexpr float kWalkOutTime = 0.3f;
// Longer than kWalkOutTime; both times start in OnPlayerExitLevel, so the walk out fits within the
// covering.
constexpr float kCoverTime = 0.7f;
constexpr float kUncoverTime = 0.3f;

void SpawnEnemies(const RoomData& room) {
    for (const EnemyEntityData& entity : room.enemyEntities) {
        ActiveRoom::SpawnEnemy(EnemyController::Database().GetEnemyData(entity.EnemyType), entity, false);
    }
}

void SpawnChests(const RoomData& room) {
    for (const ChestEntityData& entity : room.chestEntities) {
        if (!entity.IsInited) continue;
        // A chest whose type has no entry in the settings is left out without a message.
        if (const ChestData* data = LevelController::LevelSettings().GetChestData(entity.ChestType)) {
            ActiveRoom::SpawnChest(entity, *data);
        }
    }
}

void SpawnCustomObjects(const RoomData& room) {
    const WorldData& world = LevelController::GetLevelsDatabase().GetWorld(LevelSave::Get().WorldIndex);
    for (const CustomObjectData& object : room.roomCustomObjects) ActiveRoom::SpawnCustomObject(object);
    // The world's own objects are put into every room that is loaded, after those of the room.
    for (const CustomObjectData& object : world.worldCustomObjects) ActiveRoom::SpawnCustomObject(object);
}

// The menu reads this to know how it should open.
void NoteEarlyProgress() {
    const LevelSave& save = LevelSave::Get();
    // OnLevelCompleted has already raised the saved index when this runs. Any level of world 0
    // passes, and in later worlds only indices 0 and 1 do.
    if (save.WorldIndex != 0 && save.LevelIndex > 1) return;
    Preferences::SetInt("isFirstTime", 1);
    Preferences::Save();
}

}  // namespace

// Builds the room but does not start the fight: EnterNextRoom queues StartFighting for that. The
// index must be that of an existing room, as at() throws otherwise. Callers keep currentRoomIndex
// in step with it, since CurrentRoom reads that and not this argument.
void LevelController::LoadRoom(int index) {
    const RoomData& room = state.currentLevelData->rooms.at(index);
    ActiveRoom::SetRoomData(room);
    Drop::OnRoomLoaded();

    state.backWallCollider->GetTransform().SetLocalPosition(room.spawnPoint);
    // Both flags hold for one room. If isExitEntered stayed set from the last exit,
    // OnPlayerExitLevel would return at once and this room could not be left.
    state.run.manualExitActivation = false;
    state.run.isExitEntered = false;

    state.characterBehaviour->SetPosition(room.spawnPoint);
    state.characterBehaviour->Reload(index == 0);
    NavMeshController::InvokeOrSubscribe(
        NavMeshCallback({state.characterBehaviour, &CharacterBehaviour::OnNavMeshUpdated}));

    SpawnRoomItems(room);
    SpawnEnemies(room);
    SpawnChests(room);
    SpawnCustomObjects(room);
    // Follows the spawning here as in ReloadRoom, because the lists are meant for enemies and
    // chests that already stand in the room.
    PutRewardsInRoom(index);

    state.currentLevelData->OnLevelLoaded();
    state.currentLevelData->OnRoomEntered();
    state.loadedLevel = state.currentLevelData;

    // Asked for last, so that the mesh is worked out with the room's objects in place.
    NavMeshController::RecalculateNavMesh();
    GameLoading::MarkAsReadyToHide();
}

void LevelController::SpawnRoomItems(const RoomData& room) {
    const WorldData& world = *state.activeWorldData;
    for (const ItemEntityData& entity : room.itemEntities) {
        if (const LevelItem* item = world.GetLevelItem(entity.Hash)) {
            ActiveRoom::SpawnItem(*item, entity);
        } else {
            // An unknown hash costs the room that one item; the rest is still spawned.
            Log::Error("[Level Controller] Not found item with hash: {0} for the world: {1}", entity.Hash, world.name);
        }
    }
}

void LevelController::PutRewardsInRoom(int index) {
    const RoomRewards& rewards = state.roomRewards.at(index);
    ActiveRoom::InitDrop(rewards.enemies, rewards.chests);
}

// EnterNextRoom hands this over as a nav mesh callback, so the agent is activated once there is a
// mesh. The controls come last, so the player cannot steer before the character and the enemies
// are switched on.
void LevelController::StartFighting() {
    state.characterBehaviour->Activate(true);
    state.characterBehaviour->ActivateAgent();
    ActiveRoom::ActivateEnemies();
    Control::EnableMovementControl();
}

bool LevelController::DoesNextRoomExist() {
    // In a level of three rooms this is true at index 1 and false at index 2. The loaded flag is
    // tested first, so the level is not touched when none is loaded.
    return state.run.isLevelLoaded && IsInRange(state.currentLevelData->rooms, state.run.currentRoomIndex + 1);
}

// Only the enemies, the rewards and the character are set up anew; items, chests and custom
// objects are not spawned again.
void LevelController::ReloadRoom() {
    if (!state.run.isLevelLoaded) return;

    NavMeshController::ClearAgents();
    state.characterBehaviour->Disable();
    state.characterBehaviour->Reload(true);
    // The old enemies must go before new ones are spawned, or survivors would still count when
    // ActivateExit asks whether all are dead.
    ActiveRoom::ClearEnemies();
    Drop::OnRoomLoaded();

    state.run.isExitEntered = false;
    // Has to be 0 before CurrentRoom is read below, as that looks the room up by this index.
    state.run.currentRoomIndex = 0;
    UIController::GetPage<UIGame>()->UpdateReachedRoomUI(0);
    SpawnEnemies(state.CurrentRoom());
    PutRewardsInRoom(0);
    state.currentLevelData->OnRoomEntered();

    state.characterBehaviour->SetActive(true);
    state.characterBehaviour->SetPosition(state.CurrentRoom().spawnPoint);
    NavMeshController::InvokeOrSubscribe(
        NavMeshCallback({state.characterBehaviour, &CharacterBehaviour::OnNavMeshUpdated}));
}

void LevelController::OnEnemyKilled(BaseEnemyBehavior& /*enemy*/) {
    // Each death asks, and ActivateExit itself finds out whether it was the last one.
    if (!state.run.manualExitActivation) ActivateExit();
}

void LevelController::EnableManualExitActivation() {
    state.run.manualExitActivation = true;
}

void LevelController::UnfreezEnemy() {
    ActiveRoom::ActivateEnemies();
}

void LevelController::ActivateExit() {
    // A shot can still land in the frame in which the level was unloaded.
    if (!state.run.isLevelLoaded) return;

    if (ActiveRoom::AreAllEnemiesDead()) {
        AudioController::PlaySound(AudioController::GetAudioClips().complete);
        // A room without exit points is left as soon as its last enemy is dead, since there is
        // nothing to walk into.
        if (ActiveRoom::ExitPoints().empty()) OnPlayerExitLevel();
        for (ExitPointBehaviour* exit : ActiveRoom::ExitPoints()) {
            if (exit) exit->OnExitActivated();
        }
        Haptic::Play(Haptic::HAPTIC_MEDIUM);
    }
    PointArrowAt("Gate");
}

// Only the very first level shows the way.
void LevelController::PointArrowAt(std::string_view tag) {
    const LevelSave& save = LevelSave::Get();
    if (save.WorldIndex != 0 || save.LevelIndex != 0) return;
    const std::vector<Object*> targets = Scene::FindObjectsWithTag(tag);
    if (!targets.empty()) state.characterBehaviour->ArrowShow(&targets.front()->GetTransform());
}

// Entering the exit again has no effect, as the flag stays set until a room is loaded or reloaded.
// Otherwise a second touch would skip a room.
void LevelController::OnPlayerExitLevel() {
    if (state.run.isExitEntered || !state.run.isLevelLoaded) return;
    state.run.isExitEntered = true;

    Drop::AutoCollect();
    OnPlayerExitLevelEvent();
    state.characterBehaviour->MoveForwardAndDisable(kWalkOutTime);
    Control::DisableMovementControl();

    // Must be asked before the index is raised, because DoesNextRoomExist adds 1 itself. In a
    // level of two rooms, asking after the step from 0 to 1 would look for room 2 and end the
    // level a room early.
    const bool hasNextRoom = DoesNextRoomExist();
    ++state.run.currentRoomIndex;
    state.currentLevelData->OnRoomLeaved();

    if (hasNextRoom) {
        Overlay::Show(kCoverTime, &LevelController::EnterNextRoom);
        return;
    }
    // The index now equals the number of rooms, so the page is told that all of them are done.
    // CurrentRoom would throw from here until the index is set back.
    UIController::GetPage<UIGame>()->UpdateReachedRoomUI(state.run.currentRoomIndex);
    OnLevelCompleted();
    NoteEarlyProgress();
}

// Runs as the overlay's callback, with currentRoomIndex already raised by OnPlayerExitLevel.
void LevelController::EnterNextRoom() {
    UIController::GetPage<UIGame>()->UpdateReachedRoomUI(state.run.currentRoomIndex);
    ActiveRoom::Unload();
    // Drops the old room's mesh before LoadRoom and the line after it register callbacks, which
    // should wait for the new one.
    NavMeshController::Reset();

    LoadRoom(state.run.currentRoomIndex);
    NavMeshController::InvokeOrSubscribe(NavMeshCallback(&LevelController::StartFighting));
    Overlay::Hide(kUncoverTime);

    // The offer belongs to the passage between rooms; LoadRoom makes none by itself.
    if (AbilityManager::AreUnlocked()) {
        AbilitySlotMachineUI::Instance->RefreshButton->SetActive(false);
        InGameAbility::instance->Ability_Panal_Show();
    }
}

}  // namespace Corvane::LevelSystem
