/*
 * Registers templates for the bosses described in a data file and for four props: two bombs, a
 * ricochet bullet and a jump marker. Recipes are checked when they are read, so their builders can
 * use the weapon and events without testing them again. A boss builder starts from the common
 * enemy body, then adds the weapon and fills the behaviour's fields. The order matters, because
 * the weapon is attached to bones that the body step has found.
 */
#include "content/enemies/boss_templates.h"

#include "content/enemies/enemy_builder.h"
#include "content/enemies/enemy_projectiles.h"
#include "enemies/bosses/boss_bomb_behaviour.h"
#include "enemies/bosses/boss_state_machine.h"
#include "enemies/bosses/laser_boss_state_machines.h"
#include "enemies/bosses/laser_bosses.h"
#include "enemies/projectiles/boss_sniper_bullet_behavior.h"
#include "enemies/weapon_rig_behavior.h"
#include "engine/particles/effects.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/assets.h"

using namespace Corvane;
using namespace Corvane::Brakkan;
using namespace Corvane::Enemy;

namespace {

constexpr float kRicochetRadius = 0.3f;

// What all bosses share. `type` comes from the data and is not derived from the list in which the
// recipe stands, so an entry must state the one that fits.
struct BossRecipe {
    EnemyType type = EnemyType::BossBomber;
    EnemyFigure figure;
    std::string weapon;
    float deathExplosionForce = 7000.0f;

    FIELDS(type, figure, weapon, deathExplosionForce)
};

struct BomberRecipe : BossRecipe {
    BomberSettings fight;

    FIELDS_AFTER(BossRecipe, fight)

    void AfterRead(const Archive& archive) const {
        using enum EnemyCallbackType;
        archive.Require(Mesh::Exists(weapon), "the name of a model as its weapon");
        // It is enough that some clip in the figure's graph carries the event, so this catches a
        // missing event but not one placed in the wrong clip.
        figure.RequireEvents(archive, std::array{BossEnterFall, BossEnterFallFinished, Hit, BossKick});
    }
};

struct LaserBossRecipe : BossRecipe {
    LaserSettings laser;
    int stretches = 1;  // of the laser: one more than its bounces
    ObjectTemplate projectile;
    float bulletSpeed = 0.0f;
    float spreadAngle = 0.0f;  // these two for a shotgunner
    DuoInt bulletsCount = DuoInt::One();

    FIELDS_AFTER(BossRecipe, laser, stretches, projectile, bulletSpeed, spreadAngle, bulletsCount)

    void AfterRead(const Archive& archive) const {
        archive.Require(Mesh::Exists(weapon), "the name of a model as its weapon");
        // The spread and the bullet count are not checked here, because snipers share this recipe
        // and do not use them.
        archive.Require(projectile && bulletSpeed > 0.0f && stretches > 0, "a projectile, a bulletSpeed and stretches");
        figure.RequireEvents(archive, std::array{EnemyCallbackType::Hit, EnemyCallbackType::HitFinish});
    }
};

struct BossRecipes {
    std::map<std::string, BomberRecipe> bombers;
    std::map<std::string, LaserBossRecipe> snipers;
    std::map<std::string, LaserBossRecipe> shotguners;

    FIELDS(bombers, snipers, shotguners)
};

template <class Behavior, class Machine>
Behavior& BuildBoss(Transform* parent, const BossRecipe& recipe) {
    // The Boss tier also decides the style of the health bar.
    auto& boss = BuildEnemy<Behavior, Machine>(parent, recipe.type, recipe.figure, EnemyTier::Boss);
    boss.deathExplosionForce = recipe.deathExplosionForce;
    return boss;
}

Object& BuildBomber(Transform* parent, const BomberRecipe& recipe) {
    auto& boss = BuildBoss<BossBomberBehaviour, Boss::BossStateMachine>(parent, recipe);
    boss.settings = recipe.fight;
    // This is the capsule that the common body step put on the root.
    boss.bossCollider = boss.GetComponent<CapsuleCollider>();

    const MeshRenderer& model = *boss.meshRenderer;
    boss.graphicsObject = {model.GetObject()};
    boss.t = model.GetTransform();
    // The model needs bones with these names, besides those that the common body uses.
    boss.leftFootTransform = model.GetBone("footL");
    boss.rightFootTransform = model.GetBone("footR");
    boss.backTransform = model.GetBone("back");
    // Its ice must not give it away while it hides.
    boss.FreezEffect->GetTransform().SetParent(boss.t);

    const EnemyWeapon bomb = AddEnemyWeapon(boss, recipe.weapon, EnemyGrip::RightHand);
    Effects::Create("Fuse", &bomb.tip, Effects::Start::WhenActivated);
    boss.weaponRigBehavior = bomb.rig;
    boss.weaponTransform = bomb.object.GetTransform();
    // A right-hand grip leaves rightHandBone on the hand itself, so the holder and the point of
    // throwing are both the hand and not the tip of the bomb.
    boss.weaponHolderTransform = boss.rightHandBone;
    boss.shootPointTransform = boss.rightHandBone;
    return boss.GetObject();
}

// The part that sniper and shotgunner have in common. Call it once per boss, after BuildBoss,
// since it adds a weapon and lasers each time and needs the model's renderer.
void ArmWithLaser(LaserBossBehavior& boss, const LaserBossRecipe& recipe) {
    Transform& root = boss.GetTransform();
    boss.settings = recipe.laser;
    boss.bulletPrefab = recipe.projectile;
    boss.bulletSpeed = recipe.bulletSpeed;
    boss.collisionLayer = LayerMask::Named({"Obstacle", "Player"});

    // The grip with both hands also redirects the boss's hand bones to the grips in its model.
    Transform& muzzle = AddEnemyWeapon(boss, recipe.weapon, EnemyGrip::BothHands).tip;
    boss.gunFireParticle = Effects::Create("Enemy Muzzle", &muzzle);

    // Shots start at the breech and off the skeleton: the long barrel may reach past a wall or the player, and the
    // laser must not sway with the clips.
    Vector3 breech = glm::conjugate(root.Rotation()) * (muzzle.Position() - root.Position());
    // The line above turns the muzzle's offset into the root's own axes, as the conjugate of a
    // unit rotation is its inverse. Side and height stay and the distance ahead becomes the body's
    // radius: a muzzle at (0.2, 1.4, 1.8) with a radius of 0.7 gives (0.2, 1.4, 0.7). This is
    // worked out once, from the pose at build time.
    breech.z = recipe.figure.radius;
    boss.shootingPoint = Object::Create("Shooting Point", &root).GetTransform();
    boss.shootingPoint->SetLocalPosition(breech);

    // One model for each straight piece: 3 stretches serve a laser that bounces twice. The check
    // on the recipe ensures at least one.
    for (int index = 0; index < recipe.stretches; ++index) {
        boss.laserRenderers.emplace_back(AddModel(Object::Create("Laser", &root), "enemies/props/laser"));
    }
    boss.auraParticle = Effects::Create("Boss Aura", &root, Effects::Start::WhenActivated).GetObject();
    // The effect starts on activation, so it stays off until the boss's object for it is switched
    // on.
    boss.auraParticle->SetActive(false);
}

Object& BuildSniper(Transform* parent, const LaserBossRecipe& recipe) {
    auto& boss = BuildBoss<BossSniperBehavior, BossSniper::BossSniperStateMachine>(parent, recipe);
    ArmWithLaser(boss, recipe);
    return boss.GetObject();
}

Object& BuildShotguner(Transform* parent, const LaserBossRecipe& recipe) {
    auto& boss = BuildBoss<BossShotgunerBehavior, BossShotguner::BossShotgunerStateMachine>(parent, recipe);
    ArmWithLaser(boss, recipe);
    // The shotgunner's additions to the shared setup: several bullets, spread over an angle.
    boss.spreadAngle = recipe.spreadAngle;
    boss.bulletsCount = recipe.bulletsCount;
    return boss.GetObject();
}

Object& BuildBomb(Transform* parent, const std::string& model) {
    Object& bomb = Object::Create("Bomb", parent);
    // The fuse hangs on the model's "tip" bone, so both bomb models must have one.
    Effects::Create("Fuse", &AddModel(bomb, model).GetBone("tip"), Effects::Start::WhenActivated);
    bomb.AddComponent<BossBombBehaviour>();
    return bomb;
}

Object& BuildRicochet(Transform* parent) {
    Object& bullet = BuildEnemyBulletBody(parent, "bosses/ricochet", kRicochetRadius);
    bullet.AddComponent<BossSniperBulletBehavior>();
    return bullet;
}

Object& BuildJumpMarker(Transform* parent) {
    Object& marker = Object::Create("Jump Marker", parent);
    marker.SetTag(std::string(BossBomberBehaviour::kJumpMarkerTag));
    AddModel(marker, "bosses/jump_marker");
    return marker;
}

template <class Recipe>
void RegisterAll(const std::map<std::string, Recipe>& recipes, Object& (*build)(Transform*, const Recipe&)) {
    // The builder keeps a pointer to the recipe inside the map. Map elements do not move, but the
    // map itself must live as long as the templates, so never pass a temporary one.
    for (const auto& [name, recipe] : recipes) {
        ObjectTemplate::Register(
            name, [recipe = &recipe, build](Transform* parent) -> Object& { return build(parent, *recipe); });
    }
}

}  // namespace

void RegisterBossTemplates() {
    for (const std::string model : {"bosses/bomb", "bosses/skull_bomb"}) {
        // The name is captured by copy, since the loop's variable is gone when the template is
        // built.
        ObjectTemplate::Register(model, [model](Transform* parent) -> Object& { return BuildBomb(parent, model); });
    }
    ObjectTemplate::Register("bosses/ricochet", &BuildRicochet);
    ObjectTemplate::Register("bosses/jump_marker", &BuildJumpMarker);

    // Read after the props are registered, so that their templates exist when a recipe's
    // `projectile` is read. The result is held by reference, because the builders point into it.
    const auto& recipes = Assets::Load<BossRecipes>("data/boss_templates");
    RegisterAll(recipes.bombers, &BuildBomber);
    RegisterAll(recipes.snipers, &BuildSniper);
    RegisterAll(recipes.shotguners, &BuildShotguner);
}
