/*
 * Drives the real game for tests, from the menu into a level, through its rooms and out again. A
 * drawn level is turned into JSON, read as level data and put in the place of a shipped one in the
 * database, after which it is entered like any other. Each wait runs frames until a condition
 * holds.
 */
#include "support/level_fixture.h"

#include <fmt/format.h>

#include "content/content.h"
#include "enemies/base_enemy_behavior.h"
#include "engine/scene/scene.h"
#include "player/character_behaviour.h"
#include "run/game_controller.h"
#include "run/levels/level_save.h"
#include "run/pages/leave_run.h"
#include "run/rooms/active_room.h"
#include "run/rooms/exit_point_behaviour.h"
#include "run/rooms/nav_mesh_controller.h"
#include "support/frames.h"
#include "ui/loading/loading_graphics.h"

using namespace Corvane;
using namespace Corvane::Brakkan;
using namespace Corvane::LevelSystem;

namespace {

template <class Condition>
void Await(Condition condition, const std::string& what) {
    // RunUntil gives up after its default 15 seconds, or 900 frames. Throwing then ends the test
    // at the step that stuck, before later steps act on a game that is not ready.
    if (!RunUntil(condition)) throw std::runtime_error("Waited in vain for " + what);
}

void AwaitMenu() {
    Await([] { return Scene::ActiveName() == "Menu" && !Scene::FindComponent<LoadingGraphics>(); }, "the menu");
}

}  // namespace

void StartMenu() {
    // With a scene already loaded this does nothing, so it can be called repeatedly, but it does
    // not lead back to the menu from a level.
    if (Scene::Count() > 0) return;
    RegisterContent();
    Scene::Load(0);
    AwaitMenu();
}

LevelData ReadTestLevel(const std::vector<RoomMap>& rooms, const TestLevel& level) {
    StartMenu();
    constexpr std::array kWorlds{"desert", "dungeon", "frozen"};
    // Doubled braces are literal ones to fmt. The other fields go in bare after a comma, so they
    // must be at least one "key": value pair.
    return FromJson<LevelData>(fmt::format(R"({{"legend": "levels/{}/legend", "rooms": {}, "dropData": {}, {}}})",
                                           kWorlds.at(level.worldIndex), ToJson(rooms), level.dropData,
                                           level.otherFields));
}

void StartLevel(const std::vector<RoomMap>& rooms, const TestLevel& level) {
    // Read before anything is left or replaced, so a level that is refused throws with the
    // database untouched.
    LevelData drawn = ReadTestLevel(rooms, level);
    // A level in play reads the rooms that are about to be replaced, so it is left first, as a player leaves it.
    if (Scene::ActiveName() == "Game") {
        LeaveRun(0.0f);
        AwaitMenu();
    }
    WorldData& world = LevelController::GetLevelsDatabase().GetWorld(level.worldIndex);
    drawn.Init(world);
    *world.levels.at(level.levelIndex) = std::move(drawn);
    EnterLevel(level.worldIndex, level.levelIndex);
}

void EnterLevel(int worldIndex, int levelIndex) {
    LevelSave::Get().WorldIndex = worldIndex;
    LevelSave::Get().LevelIndex = levelIndex;
    Scene::Load("Game");
    RunFrames();
    Await(&GameController::IsGameActive, "the level");
}

CharacterBehaviour& Player() {
    return *Ref(CharacterBehaviour::GetBehaviour());
}

BaseEnemyBehavior& Enemy(int index) {
    return *ActiveRoom::Enemies().at(index);
}

void KillAllEnemies() {
    for (BaseEnemyBehavior* enemy : ActiveRoom::GetAliveEnemies()) {
        enemy->TakeDamage(enemy->MaxHealth() * 10.0f, enemy->Position() - kForward, kForward);
    }
}

void LeaveRoom() {
    // Kept only to be compared with the present room's address.
    const RoomData* room = ActiveRoom::GetRoomData();
    Player().SetPosition(ActiveRoom::ExitPoints().at(0)->GetTransform().Position() - kForward * 1.5f);
    const auto isInNextRoom = [room] {
        return ActiveRoom::GetRoomData() != room && NavMeshController::IsNavMeshCalculated();
    };
    // The last room has no next one, so there the wait ends when the game stops being active.
    Await([&] { return isInNextRoom() || !GameController::IsGameActive(); }, "the way out of the room");
}
