/*
 * Plays the levels of worlds 0 to 2, one world to a test case. The first test goes through each
 * level room by room, measures how near a path from the spawn point comes to the gate, enemies and
 * chests, then clears the room and leaves it. The second sets the upgrades that a level requires,
 * sends no input and expects the player to die.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scene.h"
#include "player/character_behaviour.h"
#include "player/characters/character_data.h"
#include "player/characters/characters_controller.h"
#include "player/weapons/weapon_data.h"
#include "player/weapons/weapons_controller.h"
#include "run/balance/balance_controller.h"
#include "run/game_controller.h"
#include "run/rooms/active_room.h"
#include "run/rooms/exit_point_behaviour.h"
#include "support/frames.h"
#include "support/level_fixture.h"

using namespace Corvane;
using namespace Corvane::Brakkan;
using namespace Corvane::LevelSystem;

namespace {

// How near to a place the player can walk from the room's spawn point.
float NearestApproach(Vector3 place) {
    const std::vector<Vector3> path = NavMesh::CalculatePath(ActiveRoom::GetRoomData()->spawnPoint, place);
    // No path at all gives the largest float, which fails every limit below. A path may also end
    // short of the place, so the gap from its last point is what counts.
    return path.empty() ? std::numeric_limits<float>::max() : Distance(path.back(), place);
}

void ExpectEverythingInReach() {
    const RoomData& room = *ActiveRoom::GetRoomData();
    EXPECT_LT(NearestApproach(ActiveRoom::ExitPoints().at(0)->GetTransform().Position()), 1.8f) << "the gate";
    for (const EnemyEntityData& enemy : room.enemyEntities) EXPECT_LT(NearestApproach(enemy.position), 1.0f);
    for (const ChestEntityData& chest : room.chestEntities) EXPECT_LT(NearestApproach(chest.position), 2.2f);
}

// Only the ways matter here, and a pistol bandit dies without ceremony.
void DisarmBosses(LevelData& level) {
    for (RoomData& room : level.rooms) {
        // Every enemy's type is replaced, boss or not, but its position stays, so the distances
        // measured are still the level's own.
        for (EnemyEntityData& enemy : room.enemyEntities) enemy.EnemyType = EnemyType::Pistol;
    }
}

class ShippedLevels : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(ShippedLevels, EveryGateEnemyAndChestOfTheWorldCanBeWalkedTo) {
    StartMenu();
    const WorldData& world = LevelController::GetLevelsDatabase().GetWorld(GetParam());
    for (int index = 0; index < std::ssize(world.levels); ++index) {
        DisarmBosses(*world.levels[index]);
        EnterLevel(GetParam(), index);

        // LeaveRoom returns in the next room or once the game is no longer active, which ends this
        // loop after the last room.
        while (GameController::IsGameActive()) {
            SCOPED_TRACE(fmt::format("{} {}, room {}", world.name, index + 1, LevelController::CurrentRoomIndex() + 1));
            ExpectEverythingInReach();
            KillAllEnemies();
            LeaveRoom();
        }
    }
}

TEST_P(ShippedLevels, StandingStillLosesFromTheThirdLevelOn) {
    StartMenu();
    const WorldData& world = LevelController::GetLevelsDatabase().GetWorld(GetParam());
    for (int index = GetParam() == 0 ? 2 : 0; index < std::ssize(world.levels); ++index) {
        const int step = world.levels[index]->requiredUpg;
        // Assigned rather than added to, because the levels share one process and the previous
        // level's upgrades are still there.
        CharactersController::SelectedCharacter()->Save()->UpgradeLevel = step;
        WeaponsController::GetCurrentWeapon()->Save()->UpgradeLevel = step + 1;
        EnterLevel(GetParam(), index);
        ASSERT_EQ(BalanceController::UpgradesDifference(), 0);
        // Up to 3600 frames of 1/60 second, ending early at death.
        EXPECT_TRUE(RunUntil(&CharacterBehaviour::IsDead, 60.0f)) << world.name << " " << index + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, ShippedLevels, testing::Range(0, 3));
