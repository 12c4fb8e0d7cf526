#pragma once

#include <string>
#include <vector>

#include "run/levels/level_controller.h"

// The real game, started in a level that the test draws itself:
//
//     StartLevel({{". . p .",
//                  ". . . .",
//                  ". . . .",
//                  ". . . ."}});
//     Player().TakeDamage(10.0f);
//
// A cell is 2 units. The first row is the far end, with the gate; the player starts at (0, 0, 3).

using RoomMap = std::vector<std::string>;

struct TestLevel {
    int worldIndex = 0;  // chooses the legend
    int levelIndex = 1;  // the level that it replaces; the very first shows arrows
    std::string dropData = R"([{"DropType": "Currency", "CurrencyType": "Coins", "Amount": 100}])";
    std::string otherFields = R"("xpAmount": 100, "enemiesLevel": 1, "healSpawnPercent": 0)";
};

// Starts the game and runs until the menu shows. StartLevel does so itself; call this first to change saves or
// settings before the level.
void StartMenu();
// Returns when the first room can be walked and its enemies are awake.
void StartLevel(const std::vector<RoomMap>& rooms, const TestLevel& level = {});
// Returns when the first room of a shipped level can be walked and its enemies are awake.
void EnterLevel(int worldIndex, int levelIndex);
// Reads such a level without playing it. It throws a RecordError for one that the game refuses.
Corvane::LevelSystem::LevelData ReadTestLevel(const std::vector<RoomMap>& rooms, const TestLevel& level = {});

Corvane::Brakkan::CharacterBehaviour& Player();
// Of the present room, in the map's reading order.
Corvane::Brakkan::BaseEnemyBehavior& Enemy(int index = 0);

void KillAllEnemies();
// Puts the player into the open gate, and runs until the next room can be walked or the level is complete.
void LeaveRoom();
