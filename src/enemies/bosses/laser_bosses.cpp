/*
 * Supplies the shots and sounds of two laser bosses. One fires a single bullet that is given the
 * laser's hit points, the other a random number of pellets. The pellets come from a shared pool,
 * which the boss holds from OnCreate until OnDestroy.
 */
#include "enemies/bosses/laser_bosses.h"

#include "enemies/bosses/projectile_pool.h"
#include "enemies/projectiles/boss_sniper_bullet_behavior.h"
#include "platform/audio/audio_controller.h"

namespace Corvane::Brakkan {
namespace {

constexpr float kRicochetRange = 1000.0f;

}  // namespace

void BossSniperBehavior::Fire() {
    auto& bullet = *TakeBullet(shootingPoint->Position(), Rotation()).GetComponent<BossSniperBulletBehavior>();
    bullet.InitBullet(static_cast<float>(GetCurrentDamage()), bulletSpeed, kRicochetRange, LaserHitPoints());
    AudioController::PlaySound(AudioController::GetAudioClips().enemySniperShoot);
}

void BossShotgunerBehavior::OnCreate() {
    LaserBossBehavior::OnCreate();
    bulletPool = ShareProjectilePool(bulletPrefab);
}

void BossShotgunerBehavior::Unload() {
    LaserBossBehavior::Unload();
    // The pool may be shared, so this also takes back pellets fired by other bosses with the same
    // template.
    bulletPool->ReturnToPoolEverything();
}

void BossShotgunerBehavior::OnDestroy() {
    LaserBossBehavior::OnDestroy();
    bulletPool.reset();
}

void BossShotgunerBehavior::Fire() {
    FirePellets(*shootingPoint, GetTransform().Forward(), bulletsCount.Random(), spreadAngle);
    AudioController::PlaySound(AudioController::GetAudioClips().shotShotgun);
}

Object& BossShotgunerBehavior::TakeBullet(Vector3 position, Quaternion rotation) const {
    Object& bullet = *bulletPool->GetPooledObject();
    // A reused pellet still has the pose in which its last flight ended, so it is placed afresh at
    // each take.
    bullet.GetTransform().SetPositionAndRotation(position, rotation);
    bullet.GetComponent<EnemyBulletBehavior>()->isPooled = true;
    return bullet;
}

}  // namespace Corvane::Brakkan
