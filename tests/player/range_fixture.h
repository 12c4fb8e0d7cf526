/*
 * Builds the level for the gun tests and gives them simple controls over it. StartRange loads the
 * room, arms the player and sets out the enemies, after which OpenFire and MoveEnemy drive the
 * scene and Wounds reads the outcome. An enemy's index is the position of its offset in the list
 * given to StartRange.
 */
#pragma once

#include "enemies/base_enemy_behavior.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "player/character_behaviour.h"
#include "player/guns/base_gun_behavior.h"
#include "player/weapons/weapons_controller.h"
#include "support/frames.h"
#include "support/level_fixture.h"

// A shooting range: an empty room in which the player stands at kStand, holding fire, among bandits who do nothing.

inline constexpr Vector3 kStand{0.0f, 0.0f, 6.0f};
// An offset like the others: MoveEnemy adds kStand, which puts the enemy at z 28.
inline constexpr Vector3 kFarAway{0.0f, 0.0f, 22.0f};

// Offsets are from kStand.
inline void MoveEnemy(int index, Vector3 offset) {
    Enemy(index).GetNavMeshAgent().Warp(kStand + offset);
}

inline void StartRange(const std::vector<Vector3>& enemyOffsets, std::string_view weaponId = "minigun") {
    RoomMap room(16, ". . . . . . . . . .");
    // Cells are separated by spaces, so enemy 2 goes to character 4. The row has ten cells, which
    // limits a range to ten enemies.
    for (std::size_t index = 0; index < enemyOffsets.size(); ++index) room[0][index * 2] = 'b';
    StartLevel({room});

    using Corvane::Brakkan::WeaponsController;
    WeaponsController::SelectWeapon(WeaponsController::GetWeapon(weaponId));
    // Set after the weapon is selected, since it applies to the gun in hand. Equal ends make the
    // damage of a hit predictable.
    Player().Weapon()->SetDamage(10, 10);
    Player().OnAttackButtonStatusChanged(false);
    Player().SetPosition(kStand);
    for (int index = 0; index < std::ssize(enemyOffsets); ++index) {
        Enemy(index).Initialisefreez();
        MoveEnemy(index, enemyOffsets[index]);
    }
    RunSeconds(0.5f);
}

inline void OpenFire() {
    Player().OnAttackButtonStatusChanged(true);
}

inline float Wounds(int enemyIndex = 0) {
    return Enemy(enemyIndex).MaxHealth() - Enemy(enemyIndex).CurrentHealth();
}
