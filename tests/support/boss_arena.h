#pragma once

#include <array>

#include "engine/scene/scene.h"
#include "player/characters/characters_controller.h"
#include "player/weapons/weapons_controller.h"
#include "run/game_controller.h"
#include "run/levels/level_save.h"
#include "support/arena.h"
#include "support/frames.h"

// Where a shipped boss room is. All three count from 0.
struct BossArena {
    int world;
    int level;
    int room;
};

inline constexpr std::array<BossArena, 7> kBossArenas{
    {{0, 3, 2}, {0, 7, 4}, {1, 3, 3}, {1, 7, 5}, {2, 3, 4}, {2, 7, 3}, {2, 7, 6}}};

// Cuts the level down to that room and starts it, with the first character and gun upgraded as far as it expects.
inline void StartBossArena(const BossArena& arena) {
    using namespace Corvane::Brakkan;
    using namespace Corvane::LevelSystem;

    StartMenu();
    LevelData& level = *LevelController::GetLevelsDatabase().GetWorld(arena.world).levels.at(arena.level);
    level.rooms = {level.rooms.at(arena.room)};
    for (int step = 0; step < level.requiredUpg; ++step) {
        CharactersController::SelectedCharacter()->UpgradeCharacter();
        WeaponsController::GetCurrentWeapon()->Upgrade();
    }

    LevelSave::Get().WorldIndex = arena.world;
    LevelSave::Get().LevelIndex = arena.level;
    Scene::Load("Game");
    RunFrames();
    if (!RunUntil(&Corvane::GameController::IsGameActive)) throw std::runtime_error("The boss room did not start");
}
