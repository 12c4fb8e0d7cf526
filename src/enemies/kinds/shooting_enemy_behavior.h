#pragma once

#include "enemies/base_enemy_behavior.h"
#include "engine/scene/object_template.h"

class ParticleSystem;

namespace Corvane::Brakkan {

// An enemy whose attack is its "Shoot" clip and straight bullets.
class ShootingEnemyBehavior : public BaseEnemyBehavior {
public:
    static constexpr AnimationId ANIMATOR_SHOOT_HASH = "Shoot";
    static constexpr float kBulletRange = 200.0f;

    ObjectTemplate bulletPrefab;  // carries an EnemyBulletBehavior
    float bulletSpeed = 0.0f;     // units a second

    void Attack() override;
    // Ends the attack at HitFinish.
    void OnAnimatorCallback(EnemyCallbackType callbackType) override;

protected:
    // A new copy of its bullet, unless a kind keeps a pool of them.
    virtual Object& TakeBullet(Vector3 position, Quaternion rotation) const;
    // A bullet that flies level, whatever the direction's height.
    void FireBullet(const Transform& muzzle, Vector3 direction, float range = kBulletRange) const;
    // The first flies along `direction`; each of the others strays by a quarter to a half of `spreadAngle`.
    void FirePellets(const Transform& muzzle, Vector3 direction, int count, float spreadAngle) const;
};

}  // namespace Corvane::Brakkan
