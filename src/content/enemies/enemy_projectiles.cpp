/*
 * Builds hostile bullets and grenades from the recipes of one data asset. RegisterEnemyProjectiles
 * loads the recipes and registers a builder under each recipe's name; the building itself happens
 * when such a template is used. A bullet is the shared body of BuildEnemyBulletBody plus its
 * behaviour, while a grenade is put together here from its own collider, rigidbody, fuse and
 * danger sphere.
 */
#include "content/enemies/enemy_projectiles.h"

#include "enemies/projectiles/enemy_bullet_behavior.h"
#include "enemies/projectiles/grenade_behavior.h"
#include "engine/particles/effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/storage/assets.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

// The collider of the grenade itself. How far its explosion reaches comes from explosionRadius in
// the recipe.
constexpr float kGrenadeRadius = 0.3f;
constexpr float kGrenadeDrag = 0.99999f;  // it comes to rest within a step of where it lands

struct BulletRecipe {
    std::string model;
    float radius = 0.25f;

    FIELDS(model, radius)
};

struct GrenadeRecipe {
    std::string model;
    float angle = 45.0f;
    float gravity = 9.81f;
    DuoVector3 angularVelocityDuo;
    float explosionRadius = 1.0f;
    Color startColor;
    Color endColor;
    Ease::Type easing = Ease::Type::Linear;

    FIELDS(model, angle, gravity, angularVelocityDuo, explosionRadius, startColor, endColor, easing)

    void AfterRead(const Archive& archive) const {
        // The bounds are exclusive: an angle of 0 or 90 is refused, while the defaults of 45 and
        // 9.81 pass.
        archive.Require(angle > 0.0f && angle < 90.0f && gravity > 0.0f, "an angle between 0 and 90, and some gravity");
    }
};

struct ProjectileRecipes {
    std::map<std::string, BulletRecipe> bullets;
    std::map<std::string, GrenadeRecipe> grenades;

    FIELDS(bullets, grenades)
};

Object& BuildBullet(Transform* parent, const BulletRecipe& recipe) {
    Object& bullet = BuildEnemyBulletBody(parent, recipe.model, recipe.radius);
    bullet.AddComponent<EnemyBulletBehavior>();
    return bullet;
}

Object& BuildGrenade(Transform* parent, const GrenadeRecipe& recipe) {
    Object& root = Object::Create("Grenade", parent);
    root.SetLayer(Layers::Number("Debris"));
    root.AddComponent<SphereCollider>(kGrenadeRadius);
    // The fuse is a child of the model's bone "tip", so it follows the grenade as it turns.
    Effects::Create("Fuse", &AddModel(root, recipe.model).GetBone("tip"), Effects::Start::WhenActivated);

    auto& body = root.AddComponent<Rigidbody>();
    // A kinematic body is not moved by forces or collisions, so a new grenade stays where it is
    // put.
    body.SetKinematic(true);
    body.drag = kGrenadeDrag;
    body.angularDrag = kGrenadeDrag;

    auto& grenade = root.AddComponent<GrenadeBehavior>();
    grenade.rb = body;
    // The danger sphere gets a child object of its own, which keeps its renderer apart from that
    // of the grenade's model.
    grenade.sphereRenderer = AddModel(Object::Create("Danger", &root.GetTransform()), "enemies/props/danger_sphere");
    grenade.angle = recipe.angle;
    grenade.gravity = recipe.gravity;
    grenade.angularVelocityDuo = recipe.angularVelocityDuo;
    grenade.explosionRadius = recipe.explosionRadius;
    grenade.startColor = recipe.startColor;
    grenade.endColor = recipe.endColor;
    grenade.easing = recipe.easing;
    return root;
}

}  // namespace

Object& BuildEnemyBulletBody(Transform* parent, std::string_view model, float radius) {
    constexpr Color kTrailColor = Color::Hex(0xFF2D46, 0.6f);

    Object& bullet = Object::Create("Enemy bullet", parent);
    bullet.SetLayer(Layers::Number("EnemyBullet"));
    bullet.AddComponent<SphereCollider>(radius).SetTrigger(true);
    AddModel(bullet, model);

    auto& trail = bullet.AddComponent<TrailRenderer>();
    trail.time = 0.14f;
    // As wide as the bullet: a radius of 0.25 gives a trail 0.5 wide.
    trail.startWidth = 2.0f * radius;
    trail.startColor = kTrailColor;
    // The same colour with no alpha, so the trail fades from 0.6 to nothing without changing its
    // hue.
    trail.endColor = kTrailColor.WithAlpha(0.0f);
    return bullet;
}

void RegisterEnemyProjectiles() {
    const auto& recipes = Assets::Load<ProjectileRecipes>("data/enemy_projectiles");
    for (const auto& [name, recipe] : recipes.bullets) {
        // The lambda owns a copy of the recipe, so the template does not depend on the loaded
        // asset.
        ObjectTemplate::Register(
            name, [recipe = recipe](Transform* parent) -> Object& { return BuildBullet(parent, recipe); });
    }
    for (const auto& [name, recipe] : recipes.grenades) {
        ObjectTemplate::Register(
            name, [recipe = recipe](Transform* parent) -> Object& { return BuildGrenade(parent, recipe); });
    }
}
