#pragma once

#include "enemies/kinds/shooting_enemy_behavior.h"

namespace Corvane::Brakkan {

// Has a gun in each hand, and aims each shot right at the player.
class CowboyEnemyBehavior : public ShootingEnemyBehavior {
public:
    Ref<Transform> leftShootPoint;
    Ref<ParticleSystem> leftGunFireParticle;
    Ref<Transform> rightShootPoint;
    Ref<ParticleSystem> rightGunFireParticle;

    void OnAnimatorCallback(EnemyCallbackType callbackType) override;

private:
    void Shoot(const Transform& shootPoint, ParticleSystem& fireParticle) const;
};

}  // namespace Corvane::Brakkan
