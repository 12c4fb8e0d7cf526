/*
 * Builds the gates and the back wall of a room, and the arrows that mark a path. The gates and the
 * wall are registered as templates under their names and built when a template is used, while
 * BuildPathArrows creates its object at once and gives it a template for the single arrows. AddBox
 * supplies the colliders of the gates and the wall.
 */
#include "content/run/room_pieces.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_template.h"
#include "player/common/physics_helper.h"
#include "run/arrows/path_arrow_visualizer.h"
#include "run/rooms/exit_point_behaviour.h"

using namespace Corvane;

namespace {

constexpr float kWallHeight = 3.0f;

BoxCollider& AddBox(Object& object, int layer, Vector2 size, float z) {
    object.SetLayer(layer);
    return object.AddComponent<BoxCollider>(Vector3(size.x, kWallHeight, size.y), Vector3(0.0f, kWallHeight * 0.5f, z));
}

// It stands just beyond the floor, so its trigger reaches back into the room.
Object& BuildGate(Transform* parent, const std::string& model) {
    Object& gate = Object::Create(model, parent);
    gate.SetTag("Gate");
    AddModel(gate, model);
    // A depth of 2 around -0.8 spans z from -1.8 to 0.2, while the doors span -0.3 to 0.3, so a
    // body coming from the room meets the trigger first.
    AddBox(gate, PhysicsHelper::LAYER_INTERACTABLE, {4.0f, 2.0f}, -0.8f).SetTrigger(true);
    AddBox(Object::Create("Doors", &gate.GetTransform()), PhysicsHelper::LAYER_OBSTACLE, {6.0f, 0.6f}, 0.0f);

    Animator& animator = gate.AddComponent<Animator>("gate/doors");
    gate.AddComponent<LevelSystem::GateExitPointBehaviour>().gatesAnimator = animator;
    return gate;
}

// It is put at the spawn point, and ends the way where the floor of a map ends.
Object& BuildBackWall(Transform* parent) {
    Object& wall = Object::Create("Back Wall", parent);
    AddBox(wall, PhysicsHelper::LAYER_GROUND, {40.0f, 0.6f}, -3.3f);
    return wall;
}

Object& BuildPathArrow(Transform* parent) {
    Object& arrow = Object::Create("Path Arrow", parent);
    auto& picture = arrow.AddComponent<SpriteRenderer>();
    picture.sprite = Sprite("effects/path_arrow");
    picture.pixelsPerUnit = 28.0f;  // an arrow is shown at 0.3 of its size
    picture.sortingOrder = -1;
    arrow.AddComponent<Pellrin::ArrowUnit>();
    return arrow;
}

}  // namespace

void RegisterRoomPieces() {
    for (const std::string model : {"desert/gate", "dungeon/gate", "frozen/gate"}) {
        // The lambda outlives the loop variable, so it keeps its own copy of the name.
        ObjectTemplate::Register(model, [model](Transform* parent) -> Object& { return BuildGate(parent, model); });
    }
    ObjectTemplate::Register("Back Wall", &BuildBackWall);
}

void BuildPathArrows() {
    auto& visualizer = Object::Create("Path Arrows").AddComponent<Pellrin::PathArrowVisualizer>();
    visualizer.arrowPrefab = ObjectTemplate("Path Arrow", &BuildPathArrow);
}
