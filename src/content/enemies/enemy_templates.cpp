/*
 * Registers a template for each entry of the enemy data and builds the enemy when that template is
 * used. BuildKind picks the builder for the recipe's kind. Each builder first gets an enemy with a
 * complete body from BuildEnemy, then puts the weapon in its hands and gives the behaviour its
 * references and numbers. The kinds that fire bullets go through BuildShooter, which also sets the
 * projectile and its speed.
 */
#include "content/enemies/enemy_templates.h"

#include "content/enemies/enemy_projectiles.h"
#include "content/enemies/enemy_recipe.h"
#include "enemies/kinds/close_state_machines.h"
#include "enemies/kinds/cowboy_enemy_behavior.h"
#include "enemies/kinds/demo_enemy_behavior.h"
#include "enemies/kinds/grenader_enemy_behavior.h"
#include "enemies/kinds/melee_enemy_behaviour.h"
#include "enemies/kinds/range_enemy_behaviour.h"
#include "enemies/kinds/ranged_state_machines.h"
#include "enemies/kinds/shotguner_enemy_behavior.h"
#include "enemies/kinds/sniper_state_machine.h"
#include "engine/particles/effects.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"

using namespace Corvane::Brakkan;
using namespace Corvane::Enemy;

namespace {

// Behavior must have the members bulletPrefab and bulletSpeed. The concrete type is returned, so
// that the caller can go on to set the members that only its own kind has.
template <class Behavior, class Machine>
Behavior& BuildShooter(Transform* parent, const EnemyRecipe& recipe) {
    auto& enemy = BuildEnemy<Behavior, Machine>(parent, recipe.type, recipe.figure);
    enemy.bulletPrefab = recipe.projectile;
    enemy.bulletSpeed = recipe.bulletSpeed;
    return enemy;
}

// Hands the enemy a gun, and gives the muzzle and its flash.
std::pair<Ref<Transform>, Ref<ParticleSystem>> AddGun(BaseEnemyBehavior& enemy, std::string_view model,
                                                      EnemyGrip grip) {
    // The EnemyWeapon is a temporary, but its tip is a reference to the bone's transform, which
    // lives on in the scene.
    Transform& muzzle = AddEnemyWeapon(enemy, model, grip).tip;
    // The flash is a child of the muzzle and so moves with the gun.
    return {muzzle, Effects::Create("Enemy Muzzle", &muzzle)};
}

// For behaviours with a single shootPointTransform and a canReload. It returns the base type, as
// do the other builders, so that BuildKind has one type to return.
template <class Behavior, class Machine>
BaseEnemyBehavior& BuildRange(Transform* parent, const EnemyRecipe& recipe) {
    auto& enemy = BuildShooter<Behavior, Machine>(parent, recipe);
    std::tie(enemy.shootPointTransform, enemy.gunFireParticle) = AddGun(enemy, recipe.weapon, recipe.grip);
    enemy.canReload = recipe.canReload;
    return enemy;
}

BaseEnemyBehavior& BuildCowboy(Transform* parent, const EnemyRecipe& recipe) {
    auto& enemy = BuildShooter<CowboyEnemyBehavior, Cowboy::CowboyStateMachine>(parent, recipe);
    // A cowboy holds the same model in each hand, so the recipe's grip is not read for this kind.
    std::tie(enemy.leftShootPoint, enemy.leftGunFireParticle) = AddGun(enemy, recipe.weapon, EnemyGrip::LeftHand);
    std::tie(enemy.rightShootPoint, enemy.rightGunFireParticle) = AddGun(enemy, recipe.weapon, EnemyGrip::RightHand);
    return enemy;
}

BaseEnemyBehavior& BuildShotguner(Transform* parent, const EnemyRecipe& recipe) {
    auto& enemy = BuildShooter<ShotgunerEnemyBehavior, Shotgunner::ShotgunnerStateMachine>(parent, recipe);
    std::tie(enemy.shootPoint, enemy.shootParticle) = AddGun(enemy, recipe.weapon, recipe.grip);
    // Hung on the left hand instead of the gun. The bone is read from the enemy, so this has to
    // come after BuildEnemy.
    enemy.reloadParticle = Effects::Create("Reload", enemy.leftHandBone);
    enemy.spreadAngle = recipe.spreadAngle;
    enemy.bulletsCount = recipe.bulletsCount;
    return enemy;
}

BaseEnemyBehavior& BuildSniper(Transform* parent, const EnemyRecipe& recipe) {
    auto& enemy = BuildShooter<SniperEnemyBehavior, Sniper::SniperStateMachine>(parent, recipe);
    std::tie(enemy.weaponExit, enemy.gunFireParticle) = AddGun(enemy, recipe.weapon, recipe.grip);

    // The laser is a child of the enemy, not of the rifle, so the animated hands do not carry it
    // along.
    Object& laser = Object::Create("Laser", &enemy.GetTransform());
    enemy.laserTransform = laser.GetTransform();
    enemy.laserRenderer = AddModel(laser, "enemies/props/laser");
    enemy.alertColor = recipe.alertColor;
    enemy.redColor = recipe.redColor;
    enemy.yellowAimingDuration = recipe.yellowAimingDuration;
    enemy.redAimingDuration = recipe.redAimingDuration;
    enemy.isRedStatic = recipe.isRedStatic;
    return enemy;
}

BaseEnemyBehavior& BuildGrenader(Transform* parent, const EnemyRecipe& recipe) {
    auto& enemy = BuildEnemy<GrenaderEnemyBehavior, Grenader::GrenaderStateMachine>(parent, recipe.type, recipe.figure);
    // This is the model held in the hand. The grenades that are thrown come from the two templates
    // below.
    enemy.grenadeObject = AddEnemyWeapon(enemy, recipe.weapon, recipe.grip).object;
    enemy.grenadeStartPosition = enemy.rightHandBone;
    enemy.grenadePrefab = recipe.projectile;
    enemy.eliteGrenadePrefab = recipe.eliteProjectile;
    return enemy;
}

BaseEnemyBehavior& BuildDemo(Transform* parent, const EnemyRecipe& recipe) {
    auto& enemy = BuildEnemy<DemoEnemyBehavior, Demo::DemoStateMachine>(parent, recipe.type, recipe.figure);
    const EnemyWeapon bomb = AddEnemyWeapon(enemy, recipe.weapon, recipe.grip);
    enemy.bombObj = bomb.object;
    enemy.bombBone = bomb.object.GetTransform();
    enemy.fuseObj = Effects::Create("Fuse", &bomb.tip, Effects::Start::WhenActivated).GetObject();
    // The fuse starts when its object is activated, so switching it off here keeps it unlit until
    // the object is switched on.
    enemy.fuseObj->SetActive(false);

    enemy.explosionRadius = recipe.explosionRadius;
    enemy.explosionCircle = Object::Create("Danger", &enemy.GetTransform());
    AddModel(*enemy.explosionCircle, "enemies/props/danger_circle").sortingOrder = -1;
    return enemy;
}

BaseEnemyBehavior& BuildMelee(Transform* parent, const EnemyRecipe& recipe) {
    auto& enemy = BuildEnemy<MeleeEnemyBehaviour, Melee::MeleeStateMachine>(parent, recipe.type, recipe.figure);
    // For a melee weapon the tip is the striking end, which is where the hit effect belongs.
    enemy.hitParticlePosition = AddEnemyWeapon(enemy, recipe.weapon, recipe.grip).tip;
    enemy.hitRadius = recipe.hitRadius;
    enemy.slowDownDuration = recipe.slowDownDuration;
    enemy.slowDownSpeedMult = recipe.slowDownSpeedMult;
    return enemy;
}

// There is no default label, so a compiler can warn about a kind that has no case. Such a kind
// would be built as a Range enemy.
BaseEnemyBehavior& BuildKind(Transform* parent, const EnemyRecipe& recipe) {
    switch (recipe.kind) {
        case EnemyKind::Rifle: return BuildRange<RifleEnemyBehavior, Rifle::RifleStateMachine>(parent, recipe);
        case EnemyKind::Cowboy: return BuildCowboy(parent, recipe);
        case EnemyKind::Shotguner: return BuildShotguner(parent, recipe);
        case EnemyKind::Sniper: return BuildSniper(parent, recipe);
        case EnemyKind::Grenader: return BuildGrenader(parent, recipe);
        case EnemyKind::Demo: return BuildDemo(parent, recipe);
        case EnemyKind::Melee: return BuildMelee(parent, recipe);
        case EnemyKind::Range: break;
    }
    return BuildRange<RangeEnemyBehaviour, Range::RangeStateMachine>(parent, recipe);
}

}  // namespace

void RegisterEnemyTemplates() {
    // Projectiles come first: the recipes loaded below refer to them as templates, and AfterRead
    // tests those references while reading.
    RegisterEnemyProjectiles();
    for (const auto& [name, recipe] : Assets::Load<std::map<std::string, EnemyRecipe>>("data/enemy_templates")) {
        // Only a pointer to the recipe is kept, so the loaded map must stay in place for as long
        // as the template can be used.
        ObjectTemplate::Register(
            name, [recipe = &recipe](Transform* parent) -> Object& { return BuildKind(parent, *recipe).GetObject(); });
    }
}
