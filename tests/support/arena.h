#pragma once

#include "enemies/base_enemy_behavior.h"
#include "enemies/enemy_controller.h"
#include "player/character_behaviour.h"
#include "run/rooms/active_room.h"
#include "support/level_fixture.h"

// A long, empty room to put enemies into. One sleeps at its far end, so that the gate stays shut. The player stands at
// (0, 0, 3) and holds its fire.
inline void StartArena(const TestLevel& level = {}) {
    RoomMap room(20, ". . . . . . . . .");
    room[0] = "p . . . . . . . .";
    StartLevel({room}, level);
    Player().OnAttackButtonStatusChanged(false);
}

// An activated enemy that faces the near end.
inline Corvane::Brakkan::BaseEnemyBehavior& SpawnEnemy(Corvane::Brakkan::EnemyType type, Vector3 position,
                                                       bool isElite = false, std::vector<Vector3> patrol = {}) {
    Corvane::LevelSystem::EnemyEntityData entity;
    entity.position = position;
    entity.rotation = Euler(0.0f, 180.0f, 0.0f);
    entity.IsElite = isElite;
    entity.PathPoints = std::move(patrol);
    auto& data = Corvane::Brakkan::EnemyController::Database().GetEnemyData(type);
    return Corvane::LevelSystem::ActiveRoom::SpawnEnemy(data, entity, true);
}
