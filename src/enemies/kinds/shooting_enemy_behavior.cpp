/*
 * Holds the firing that enemies with bullets share: Attack() only starts the clip, and derived
 * kinds fire from their callbacks. FirePellets() goes through FireBullet(), and that through
 * TakeBullet(), so overriding TakeBullet() changes the source of both.
 */
#include "enemies/kinds/shooting_enemy_behavior.h"

#include "enemies/projectiles/enemy_bullet_behavior.h"
#include "engine/animation/animator.h"
#include "engine/scene/random.h"

namespace Corvane::Brakkan {
namespace {

constexpr float kPelletOvershoot = 10.0f;  // units beyond the attack distance

}  // namespace

void ShootingEnemyBehavior::Attack() {
    animatorRef->SetTrigger(ANIMATOR_SHOOT_HASH);
}

void ShootingEnemyBehavior::OnAnimatorCallback(EnemyCallbackType callbackType) {
    if (callbackType == EnemyCallbackType::HitFinish) InvokeOnAttackFinished();
}

Object& ShootingEnemyBehavior::TakeBullet(Vector3 position, Quaternion rotation) const {
    return bulletPrefab.Instantiate(position, rotation);
}

void ShootingEnemyBehavior::FireBullet(const Transform& muzzle, Vector3 direction, float range) const {
    // Flattened before it is normalized, so height costs no speed. A vertical direction would
    // leave nothing to normalize.
    direction.y = 0.0f;
    const Object& bullet = TakeBullet(muzzle.Position(), LookRotation(Normalized(direction)));
    bullet.GetComponent<EnemyBulletBehavior>()->Init(static_cast<float>(GetCurrentDamage()), bulletSpeed, range);
}

void ShootingEnemyBehavior::FirePellets(const Transform& muzzle, Vector3 direction, int count,
                                        float spreadAngle) const {
    for (int i = 0; i < count; ++i) {
        float stray = 0.0f;
        if (i > 0) {
            // With a spreadAngle of 40 a pellet strays by 10 to 20 degrees, which keeps it apart
            // from the middle one.
            stray = Random::Range(spreadAngle * 0.25f, spreadAngle * 0.5f);
            if (Random::Range(0, 2) == 0) stray = -stray;
        }
        FireBullet(muzzle, AngleAxis(stray, kUp) * direction, stats->attackDistance + kPelletOvershoot);
    }
}

}  // namespace Corvane::Brakkan
