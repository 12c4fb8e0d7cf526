#pragma once

#include <vector>

#include "enemies/projectiles/enemy_bullet_behavior.h"

namespace Corvane::Brakkan {

// A bullet that follows a laser's ricochets from point to point. Only the player stops it early.
class BossSniperBulletBehavior : public EnemyBulletBehavior {
public:
    void InitBullet(float bulletDamage, float bulletSpeed, float range, std::vector<Vector3> path);

    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Vector3 NextHitPoint() const { return hitPoints[nextHitPointId]; }

    std::vector<Vector3> hitPoints;
    std::size_t nextHitPointId = 0;
};

}  // namespace Corvane::Brakkan
