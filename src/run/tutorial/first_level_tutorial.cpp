/*
 * Drives the lesson through two events in turn: the death of the chosen enemy opens the exit, and
 * the player's leaving reports the lesson as learnt. Stop drops both subscriptions and is run
 * before each new stage.
 */
#include "run/tutorial/first_level_tutorial.h"

#include "enemies/base_enemy_behavior.h"
#include "run/levels/level_controller.h"
#include "run/rooms/active_room.h"

namespace Corvane {

using Brakkan::BaseEnemyBehavior;
using LevelSystem::LevelController;

void FirstRoomLesson::Start(SimpleCallback onLearnt) {
    Stop();
    learnt = std::move(onLearnt);
    // The first enemy is picked here, so the room's enemies must exist before the lesson starts.
    enemyBehavior = LevelSystem::ActiveRoom::Enemies().at(0);
    LevelController::EnableManualExitActivation();
    BaseEnemyBehavior::OnDiedEvent.Add(this, &FirstRoomLesson::OnEnemyDied);
}

void FirstRoomLesson::Stop() {
    BaseEnemyBehavior::OnDiedEvent.RemoveAll(this);
    LevelController::OnPlayerExitLevelEvent.RemoveAll(this);
}

void FirstRoomLesson::OnEnemyDied(BaseEnemyBehavior& enemy) {
    // The event is shared by all enemies; other deaths leave the exit shut.
    if (&enemy != enemyBehavior) return;
    Stop();
    // Listening comes first: a room without an exit is left at once.
    LevelController::OnPlayerExitLevelEvent.Add(this, &FirstRoomLesson::OnPlayerExitLevel);
    LevelController::ActivateExit();
}

void FirstRoomLesson::OnPlayerExitLevel() {
    Stop();
    learnt();
}

void FirstLevelTutorial::StartTutorial() {
    SaveData().isActive = true;
    // Kept in this object and not in the save, so only the same object refuses to teach twice.
    if (!isCompleted) lesson.Start({this, [this] { isCompleted = true; }});
}

}  // namespace Corvane
