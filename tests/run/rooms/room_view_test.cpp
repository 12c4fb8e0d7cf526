#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

#include "core/utilities/string_hash.h"
#include "enemies/base_enemy_behavior.h"
#include "engine/canvas/graphics/image.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "player/character_behaviour.h"
#include "player/common/healthbar_behaviour.h"
#include "run/game_controller.h"
#include "run/rooms/active_room.h"
#include "run/rooms/exit_point_behaviour.h"
#include "run/rooms/room_framing.h"
#include "support/frames.h"
#include "support/level_fixture.h"
#include "support/on_screen.h"

using namespace Corvane;
using namespace Corvane::Brakkan;
using namespace Corvane::LevelSystem;

namespace {

constexpr float kFloorStep = 1.0f;      // units between the places that the player is put on
constexpr float kNearEnough = 0.0001f;  // of the screen's height: the view is found by a search that stops there
// Units behind the player from which the room must be seen wall to wall: an enemy that closes in from behind stays in
// view, while one that the player has walked well past may drop off the bottom corners.
constexpr float kSeenBehind = 3.0f;

// The floor of the room: a unit square scaled to the room's width and length, its near end at z = 0.
struct Floor {
    float halfWidth = 0.0f;
    float length = 0.0f;
};

Floor FloorOf(const RoomData& room) {
    for (const ItemEntityData& item : room.itemEntities) {
        if (item.Hash == StringHash("Room Floor")) return {item.scale.x * 0.5f, item.scale.z};
    }
    throw std::runtime_error("a room without a floor");
}

// Where an enemy stands when its room is entered.
Vector3 SpawnOf(const EnemyEntityData& enemy) {
    const auto& path = enemy.PathPoints;
    return path.size() >= 2 ? (path[0] + path[1]) * 0.5f : enemy.position;
}

// Every place of the floor that the player can stand on.
std::vector<Vector3> Walkable(const Floor& floor) {
    std::vector<Vector3> places;
    for (float z = 0.0f; z <= floor.length; z += kFloorStep) {
        for (float x = -floor.halfWidth; x <= floor.halfWidth; x += kFloorStep) {
            const std::optional<Vector3> place = NavMesh::SamplePosition({x, 0.0f, z}, kFloorStep * 0.5f);
            if (place) places.push_back(*place);
        }
    }
    return places;
}

// The parts of a bar on the screen, in pixels: the bar and the shield with the enemy's level.
std::vector<Rect> BarOnScreen(const HealthbarBehaviour& bar, Vector3 at) {
    Transform& transform = *bar.HealthBarTransform();
    transform.SetPositionAndRotation(at, Camera::Main()->GetTransform().Rotation());
    return {OnScreen(RectOf(transform)), OnScreen(RectOf(*bar.shieldImage))};
}

bool IsInside(const Rect& rect, const Rect& screen) {
    return rect.x >= screen.x && rect.y >= screen.y && rect.Max().x <= screen.Max().x && rect.Max().y <= screen.Max().y;
}

class RoomView : public testing::TestWithParam<Vector2Int> {
protected:
    void SetUp() override {
        Screen::SetSize(GetParam().x, GetParam().y);
        StartMenu();
    }

    // Puts the player at each place of the floor in turn, with the room held still, and checks the view from there.
    void ExpectTheRoomInView() {
        const RoomData& room = *ActiveRoom::GetRoomData();
        const Floor floor = FloorOf(room);
        const auto& framing = *Scene::FindComponent<RoomFraming>();
        const Vector3 gateTop = ActiveRoom::ExitPoints().at(0)->GetTransform().Position() + kUp * framing.gateHeight;
        const Rect screen{0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        const Camera& camera = *Camera::Main();

        // Where each bar floats over its enemy, taken while they stand where they came in.
        std::vector<std::pair<Vector3, Ref<HealthbarBehaviour>>> bars;
        for (std::size_t index = 0; index < room.enemyEntities.size(); ++index) {
            const BaseEnemyBehavior& enemy = *ActiveRoom::Enemies().at(index);
            HealthbarBehaviour& bar = *enemy.GetHealthbarBehaviour();
            const Vector3 over = bar.HealthBarTransform()->Position() - enemy.Position();
            bars.emplace_back(SpawnOf(room.enemyEntities[index]) + over, bar);
        }

        // Of each kind of fault, how often it was seen and the first time.
        std::map<std::string, std::pair<int, std::string>> faults;
        Time::SetScale(0.0f);
        for (const Vector3 place : Walkable(floor)) {
            Player().SetPosition(place);
            RunFrames();
            const auto fault = [&](const std::string& kind, const std::string& what) {
                auto& [count, first] = faults[kind];
                if (count++ == 0) first = fmt::format("{}, with the player at {:.1f}, {:.1f}", what, place.x, place.z);
            };
            // The walls' inner faces along the floor, from a little behind the player to the far end.
            for (float z = std::max(place.z - kSeenBehind, 0.0f); z <= floor.length; z += kFloorStep) {
                for (const float x : {-floor.halfWidth, floor.halfWidth}) {
                    const Vector3 seen = camera.WorldToViewportPoint({x, 0.0f, z});
                    if (seen.x < 0.0f || seen.x > 1.0f) fault("wall", fmt::format("the wall at {}, {} is off", x, z));
                }
            }
            for (const auto& [at, bar] : bars) {
                if (at.z < place.z - kSeenBehind) continue;
                for (const Rect& part : BarOnScreen(*bar, at)) {
                    if (IsInside(part, screen)) continue;
                    fault("bar", fmt::format("the bar over {:.1f}, {:.1f} is cut, at {:.0f}, {:.0f} to {:.0f}, {:.0f}",
                                             at.x, at.z, part.x, part.y, part.Max().x, part.Max().y));
                }
            }
            const float gateUp = camera.WorldToViewportPoint(gateTop).y;
            if (gateUp > 1.0f - framing.topBand + kNearEnough)
                fault("gate", fmt::format("the gate is {:.3f} up", gateUp));
        }
        Time::SetScale(1.0f);
        RunFrames();
        for (const auto& [kind, seen] : faults) ADD_FAILURE() << seen.second << ", and " << seen.first - 1 << " more";
    }
};

}  // namespace

TEST_P(RoomView, EveryRoomIsSeenWallToWallWithEveryEnemyAndItsGateClearOfTheCounters) {
    for (int worldIndex = 0; worldIndex < 3; ++worldIndex) {
        const WorldData& world = LevelController::GetLevelsDatabase().GetWorld(worldIndex);
        for (int index = 0; index < std::ssize(world.levels); ++index) {
            EnterLevel(worldIndex, index);
            while (GameController::IsGameActive()) {
                SCOPED_TRACE(
                    fmt::format("{} {}, room {}", world.name, index + 1, LevelController::CurrentRoomIndex() + 1));
                ExpectTheRoomInView();
                KillAllEnemies();
                LeaveRoom();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoomView,
                         testing::Values(Vector2Int(1080, 1920), Vector2Int(1080, 2520), Vector2Int(1440, 1920)));
