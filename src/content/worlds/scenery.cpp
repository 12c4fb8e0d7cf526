/*
 * Registers templates for everything that a world is furnished with, so that it can be created by
 * name. The floor is fixed in code, while props and lights come from data files, one template for
 * each entry. A prop is a model with solid boxes made from its Footprint, and a light is an object
 * whose WorldLight hands its colours to the scene's sun.
 */
#include "content/worlds/scenery.h"

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sun.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"
#include "engine/storage/assets.h"

namespace {

constexpr float kSolidHeight = 3.0f;

// The ground plan of the part of a prop that is in the way; nothing is, without a size.
struct Footprint {
    Vector2 size{0.0f};
    Vector2 at{0.0f};
    bool isWall = false;  // outside the floor, so it only has to stop bullets

    FIELDS(size, at, isWall)
};

void AddSolid(Object& prop, std::string_view layer, const Footprint& footprint) {
    Object& solid = Object::Create(std::string(layer), &prop.GetTransform());
    // The layer's name also names the child object, and it must be one that Layers knows.
    solid.SetLayer(Layers::Number(layer));
    // The plan's y becomes the world's z. The centre is at half the height, so the box stands on
    // the prop's base and reaches from 0 to 3.
    solid.AddComponent<BoxCollider>(Vector3(footprint.size.x, kSolidHeight, footprint.size.y),
                                    Vector3(footprint.at.x, kSolidHeight * 0.5f, footprint.at.y));
}

Object& BuildProp(Transform* parent, const std::string& model, const Footprint& footprint) {
    Object& prop = Object::Create(model, parent);
    AddModel(prop, model);
    if (footprint.size == Vector2(0.0f)) return prop;
    AddSolid(prop, "Obstacle", footprint);
    // Within the floor a prop gets two equal boxes, one on each layer. A wall has only the
    // Obstacle one.
    if (!footprint.isWall) AddSolid(prop, "Ground", footprint);
    return prop;
}

Object& BuildFloor(Transform* parent) {
    Object& floor = Object::Create("Room Floor", parent);
    floor.SetLayer(Layers::Number("Ground"));
    // A unit box centred at -0.5 has its top at exactly 0, so scaling the object widens the floor
    // without raising its surface.
    floor.AddComponent<BoxCollider>(kOne, Vector3(0.0f, -0.5f, 0.0f));
    return floor;
}

// Gives the scene's sun a world's colours.
class WorldLight : public Component {
public:
    explicit WorldLight(const Lighting& worldLighting) : lighting(worldLighting) {}

    void OnEnable() override {
        // The colours are set again on each enabling, and a scene without a sun is left alone.
        if (Sun* sun = Scene::FindComponent<Sun>()) sun->lighting = lighting;
    }

private:
    Lighting lighting;
};

}  // namespace

void RegisterScenery() {
    ObjectTemplate::Register("Room Floor", BuildFloor);
    for (const auto& entry : Assets::Read<std::map<std::string, Footprint>>("data/scenery")) {
        // A misspelt model name stops the start-up here, and not later when a world first asks for
        // the prop.
        if (!Mesh::Exists(entry.first)) throw AssetError("data/scenery.json: " + entry.first + ": no such model");
        // The entry is captured by value, because the template outlives the map that is being
        // read.
        ObjectTemplate::Register(entry.first, [entry](Transform* parent) -> Object& {
            return BuildProp(parent, entry.first, entry.second);
        });
    }
    for (const auto& entry : Assets::Read<std::map<std::string, Lighting>>("data/lights")) {
        ObjectTemplate::Register(entry.first, [lighting = entry.second](Transform* parent) -> Object& {
            return Object::Create("Light", parent).AddComponent<WorldLight>(lighting).GetObject();
        });
    }
}
