/*
 * Turns the weapon data into object templates for guns, their bullets and their pickups.
 * RegisterGunTemplates reads one settings block per gun and passes it to RegisterGun with two
 * functions, one that fits out the gun and one that fits out its bullet. The name ties the parts
 * together: "weapons/tesla" is the gun's template, and the same name with "_bullet" or "_pickup"
 * gives the other two. The gun functions go through Equip, which looks up its model under
 * "weapons/" too, so both spellings must agree.
 */
#include "content/player/gun_templates.h"

#include "content/drops/pickups.h"
#include "engine/particles/effects.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/storage/assets.h"
#include "player/bullets/lava_bullet_behavior.h"
#include "player/bullets/tesla_bullet_behavior.h"
#include "player/guns/lava_gun_behavior.h"
#include "player/guns/mini_gun_behavior.h"
#include "player/guns/shotgun_behavior.h"
#include "player/guns/tesla_gun_behavior.h"
#include "run/drops/drop_behaviors.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

// The radius sizes the bullet's collider. The other fields reach the bullet through AddTrail,
// which the launcher's shell does not use.
struct BulletSettings {
    float radius = 0.25f;
    float trailWidth = 0.3f;
    float trailTime = 0.1f;  // seconds
    Color trailColor;

    FIELDS(radius, trailWidth, trailTime, trailColor)
};

// Each family reads the fields that its behaviour has.
struct GunSettings {
    float bulletDisableTime = 1.0f;
    float fireRotationSpeed = 0.0f;
    float explosionRadius = 0.0f;
    DuoFloat bulletHeight;
    float chargeDuration = 1.0f;
    DuoInt targetsHitGoal;
    BulletSettings bullet;

    FIELDS(bulletDisableTime, fireRotationSpeed, explosionRadius, bulletHeight, chargeDuration, targetsHitGoal, bullet)
};

struct Guns {
    GunSettings minigun;
    GunSettings shotgun;
    GunSettings launcher;
    GunSettings tesla;

    FIELDS(minigun, shotgun, launcher, tesla)
};

// Puts the model on a child rather than on the root, so a behaviour can move or turn the picture
// without moving the components on the root.
MeshRenderer& AddGraphics(Object& root, const std::string& model) {
    return AddModel(Object::Create("Graphics", &root.GetTransform()), model);
}

// Links what every gun has, and gives its model.
MeshRenderer& Equip(BaseGunBehavior& gun, const std::string& name, std::string_view muzzleEffect) {
    // With "shotgun" this loads "weapons/shotgun" and names the animation "character/shotgunShot".
    // A new gun's model needs the bones leftGrip, rightGrip, shootPoint and muzzle.
    MeshRenderer& model = AddGraphics(gun.GetObject(), "weapons/" + name);
    gun.characterShootAnimation = "character/" + name + "Shot";
    gun.gunHolder.defaultHolderData = {model.GetBone("leftGrip"), model.GetBone("rightGrip")};
    gun.shootPoint = model.GetBone("shootPoint");
    gun.shootParticleSystem = Effects::Create(muzzleEffect, &model.GetBone("muzzle"));
    gun.targetLayers = LayerMask::Named({"Enemy", "Obstacle"});
    return model;
}

void AddMinigun(Object& root, const GunSettings& settings) {
    auto& gun = root.AddComponent<MiniGunBehavior>();
    // The barrel is a bone that this gun needs on top of those that Equip asks for.
    gun.barrelTransform = Equip(gun, "minigun", "Minigun Muzzle").GetBone("barrel");
    gun.bulletDisableTime = settings.bulletDisableTime;
    gun.fireRotationSpeed = settings.fireRotationSpeed;
}

void AddShotgun(Object& root, const GunSettings& settings) {
    auto& gun = root.AddComponent<ShotgunBehavior>();
    Equip(gun, "shotgun", "Shotgun Muzzle");
    gun.bulletDisableTime = settings.bulletDisableTime;
}

void AddLauncher(Object& root, const GunSettings& settings) {
    auto& gun = root.AddComponent<LavaGunBehavior>();
    gun.graphicsTransform = Equip(gun, "launcher", "Lava Muzzle").GetTransform();
    gun.explosionRadius = settings.explosionRadius;
    gun.bulletHeight = settings.bulletHeight;
}

void AddTesla(Object& root, const GunSettings& settings) {
    auto& gun = root.AddComponent<TeslaGunBehavior>();
    Transform& muzzle = Equip(gun, "tesla", "Tesla Charge").GetBone("muzzle");
    // The loop starts when its object is activated, so the object is switched off at once and
    // switching it on starts the lightning.
    gun.lightningLoopParticle = Effects::Create("Tesla Loop", &muzzle, Effects::Start::WhenActivated).GetObject();
    gun.lightningLoopParticle->SetActive(false);
    gun.chargeDuration = settings.chargeDuration;
    gun.targetsHitGoal = settings.targetsHitGoal;
}

TrailRenderer& AddTrail(Object& root, const BulletSettings& settings) {
    auto& trail = root.AddComponent<TrailRenderer>();
    trail.startWidth = settings.trailWidth;
    trail.time = settings.trailTime;
    trail.startColor = settings.trailColor;
    // The trail keeps its colour along its length and ends at an alpha of 0.4.
    trail.endColor = settings.trailColor.WithAlpha(0.4f);
    return trail;
}

// Takes the graphics without using them, because RegisterGun expects one signature for all bullet
// functions.
void AddMinigunBullet(Object& root, Transform& /*graphics*/, const BulletSettings& settings) {
    root.AddComponent<MinigunBulletBehavior>().trailRenderer = AddTrail(root, settings);
}

void AddPellet(Object& root, Transform& graphics, const BulletSettings& settings) {
    auto& pellet = root.AddComponent<ShotgunBulletBehavior>();
    pellet.trailRenderer = AddTrail(root, settings);
    pellet.graphicsTransform = graphics;
}

// The trail is a particle effect that follows the graphics, so the trail fields in the launcher's
// data change nothing here. Its bullet radius still counts, since RegisterGun reads that.
void AddShell(Object& root, Transform& graphics, const BulletSettings& /*settings*/) {
    root.AddComponent<LavaBulletBehavior>().trailParticleSystem = Effects::Create("Lava Trail", &graphics);
}

void AddBolt(Object& root, Transform& graphics, const BulletSettings& settings) {
    auto& bolt = root.AddComponent<TeslaBulletBehavior>();
    bolt.trailRenderer = AddTrail(root, settings);
    bolt.graphicsTransform = graphics;
    // Hangs on the root and not on the graphics, so it does not follow what the behaviour does to
    // graphicsTransform alone.
    Effects::Create("Tesla Loop", &root.GetTransform(), Effects::Start::WhenActivated);
}

void RegisterGun(const std::string& name, const GunSettings& settings, void (*addGun)(Object&, const GunSettings&),
                 void (*addBullet)(Object&, Transform&, const BulletSettings&)) {
    // The closure copies the name, the settings and the function pointers. The settings come from
    // a local of RegisterGunTemplates, so a capture by reference would dangle once that returns.
    ObjectTemplate::Register(name, [=](Transform* parent) -> Object& {
        Object& root = Object::Create("Gun", parent);
        addGun(root, settings);
        return root;
    });
    ObjectTemplate::Register(name + "_bullet", [=](Transform* parent) -> Object& {
        Object& root = Object::Create("Bullet", parent);
        root.SetLayer(Layers::Number("PlayerBullet"));
        // As a trigger the bullet reports what it touches without being pushed by it.
        root.AddComponent<SphereCollider>(settings.bullet.radius).SetTrigger(true);
        // The graphics are made first, as an argument, so the bullet function can attach effects
        // to them or hand them to its behaviour.
        addBullet(root, AddGraphics(root, name + "_bullet").GetTransform(), settings.bullet);
        return root;
    });
    ObjectTemplate::Register(name + "_pickup", PrizePickup<WeaponDropBehavior>(name + "_pickup"));
}

}  // namespace

void RegisterGunTemplates() {
    const Guns guns = Assets::Read<Guns>("data/guns");
    RegisterGun("weapons/minigun", guns.minigun, &AddMinigun, &AddMinigunBullet);
    RegisterGun("weapons/shotgun", guns.shotgun, &AddShotgun, &AddPellet);
    RegisterGun("weapons/launcher", guns.launcher, &AddLauncher, &AddShell);
    RegisterGun("weapons/tesla", guns.tesla, &AddTesla, &AddBolt);
}
