/*
 * Holds what the guns share: the bullet pool, the grip of the hands, the line-of-fire test and the
 * recoil. Init binds the gun to a character and a weapon and must come before anything that fires,
 * since the upgrade and the pool are read without a test. InitCharacter then supplies the hand
 * targets that UpdateHandRig moves in each frame. A family's firing code normally asks LookAtEnemy
 * first and then sends bullets through Shoot or SpawnBullet.
 */
#include "player/guns/base_gun_behavior.h"

#include "core/utilities/core_extensions.h"
#include "enemies/base_enemy_behavior.h"
#include "engine/animation/two_bone_ik.h"
#include "engine/physics/physics.h"
#include "player/body/base_character_graphics.h"
#include "player/bullets/player_bullet_behavior.h"
#include "player/character_behaviour.h"
#include "player/characters/characters_controller.h"
#include "player/common/bounce_in.h"
#include "player/common/physics_helper.h"
#include "player/weapons/weapon_data.h"
#include "tween/particles/particles_controller.h"

namespace Corvane::Brakkan {

namespace {

constexpr float kSightLength = 300.0f;
constexpr float kSightSetback = 1.5f;
constexpr float kWidestAim = 40.0f;  // degrees; an enemy this far off is not fired at

void PutHand(Transform& handTarget, const Transform& holder, Vector3 extraRotation) {
    // The angles are added axis by axis: a holder at a yaw of 90 with an extra yaw of 15 puts the
    // hand at 105.
    handTarget.SetPositionAndRotation(holder.Position(), Euler(holder.EulerAngles() + extraRotation));
}

}  // namespace

void BaseGunBehavior::Init(CharacterBehaviour& character, WeaponData& weaponData) {
    characterBehaviour = character;
    // Only a pointer is kept, so the weapon's data must outlive its use by this gun.
    weapon = &weaponData;

    // Init can run again with another upgrade, whose bullet may differ. The old pool has to leave
    // the manager before the assignment below would free it.
    DestroyPool();
    const ObjectTemplate& bulletPrefab = Upgrade().bulletPrefab;
    bulletPool = std::make_unique<Pool>(bulletPrefab, PoolName(bulletPrefab));
    // This call is virtual, so values that a family derives from the upgrade are refreshed here
    // too.
    RecalculateDamage();
}

void BaseGunBehavior::Reload() {
    if (bulletPool) bulletPool->ReturnToPoolEverything();
}

void BaseGunBehavior::OnGunUnloaded() {
    DestroyPool();
}

void BaseGunBehavior::OnDestroy() {
    DestroyPool();
}

void BaseGunBehavior::DestroyPool() {
    // The manager is told while the pool still exists. The reset then leaves null, so unloading
    // the gun and later destroying it does the work once.
    if (bulletPool) PoolManager::DestroyPool(bulletPool.get());
    bulletPool.reset();
}

void BaseGunBehavior::PlaceGun(BaseCharacterGraphics& graphics) {
    GetTransform().SetParent(HolderOn(graphics));
    // This follows the parenting because local values are relative to the parent.
    ResetLocal(GetTransform());
}

void BaseGunBehavior::RecalculateDamage() {
    // Overwrites whatever SetDamage has put in, and OnLevelLoaded calls it as well, so a custom
    // damage lasts only until the next recalculation.
    damage = Upgrade().damage;
    bulletSpeed = Upgrade().bulletSpeed;
}

void BaseGunBehavior::PlayBounceAnimation() {
    BounceIn(GetTransform());
}

void BaseGunBehavior::InitCharacter(BaseCharacterGraphics& graphics) {
    leftHandRigController = graphics.leftHandRig->target;
    rightHandRigController = graphics.rightHandRig->target;
    leftHandExtraRotation = graphics.leftHandExtraRotation;
    rightHandExtraRotation = graphics.rightHandExtraRotation;
    graphics.SetShootingAnimation(characterShootAnimation);
    // This points into gunHolder, so its list of overrides must not change while the pointer is in
    // use.
    activeHolderData = &gunHolder.GetHolderData(CharactersController::SelectedCharacter());
}

void BaseGunBehavior::UpdateHandRig() {
    // Before InitCharacter there is nothing to move. The left target stands for both, as they are
    // set together.
    if (!activeHolderData || !leftHandRigController) return;

    PutHand(*leftHandRigController, *activeHolderData->LeftHandHolder, leftHandExtraRotation);
    PutHand(*rightHandRigController, *activeHolderData->RightHandHolder, rightHandExtraRotation);
}

void BaseGunBehavior::PlayUpgradeParticle() {
    ParticlesController::PlayParticle(PARTICLE_UPGRADE)
        .SetPosition(GetTransform().Position() + upgradeParticleOffset)
        .SetScale(Vector3(upgradeParticleSize));
}

Vector3 BaseGunBehavior::SightOrigin(Vector3 shootDirection) const {
    return shootPoint->Position() - Normalized(shootDirection) * kSightSetback;
}

BaseGunBehavior::Sight BaseGunBehavior::LookAtEnemy() const {
    const Vector3 enemyPosition = characterBehaviour->ClosestEnemyBehaviour()->Position();
    // Height is dropped, so the ray runs level even when the enemy stands higher or lower than the
    // muzzle.
    const Vector3 shootDirection = SetY(enemyPosition - shootPoint->Position(), 0.0f);

    const auto hit = Physics::Raycast(SightOrigin(shootDirection), shootDirection, kSightLength, targetLayers);
    // The first thing hit must be an enemy; a wall in front of one gives Blocked, and so does
    // hitting nothing.
    if (!hit || hit->collider->GetObject().Layer() != PhysicsHelper::LAYER_ENEMY) return Sight::Blocked;
    return Angle(shootDirection, AimForward()) < kWidestAim ? Sight::Clear : Sight::TurnedAway;
}

const WeaponUpgrade& BaseGunBehavior::Upgrade() const {
    return weapon->GetCurrentUpgrade();
}

Object& BaseGunBehavior::SpawnBullet(Quaternion rotation) {
    Object& bullet = *bulletPool->GetPooledObject();
    bullet.GetTransform().SetPositionAndRotation(shootPoint->Position(), rotation);
    return bullet;
}

PlayerBulletBehavior& BaseGunBehavior::Shoot(float yaw, float autoDisableTime, bool autoDisableOnHit) {
    const Quaternion heading = Euler(characterBehaviour->GetTransform().EulerAngles() + kUp * yaw);
    // Damage is rolled for each bullet: a roll of 14 with a multiplier of 1.5 gives 21.
    const float bulletDamage = static_cast<float>(damage.Random()) * characterBehaviour->Stats().bulletDamageMultiplier;

    auto& bullet = *SpawnBullet(heading).GetComponent<PlayerBulletBehavior>();
    bullet.Init(bulletDamage, bulletSpeed.Random(), characterBehaviour->ClosestEnemyBehaviour(), autoDisableTime,
                autoDisableOnHit);
    return bullet;
}

void BaseGunBehavior::PlayRecoil(Transform& part, float distance, float outTime, float backTime) {
    // The way home goes into the same handle as the kick, so the next shot can stop either phase.
    // It ends at a local z of 0, which must be the part's place of rest.
    const auto easeHome = [this, kicked = Ref<Transform>(part), backTime] {
        shootTweenCase = DOLocalMoveZ(kicked, 0.0f, backTime);
    };

    KillActive(shootTweenCase);
    shootTweenCase = DOLocalMoveZ(part, -distance, outTime).OnComplete({this, easeHome});
}

}  // namespace Corvane::Brakkan
