#pragma once

#include "enemies/kinds/shooting_enemy_behavior.h"

namespace Corvane::Brakkan {

// Fires a fan of pellets, the first of them right at the player.
class ShotgunerEnemyBehavior : public ShootingEnemyBehavior {
public:
    Ref<Transform> shootPoint;
    Ref<ParticleSystem> shootParticle;
    Ref<ParticleSystem> reloadParticle;
    float spreadAngle = 0.0f;  // degrees
    DuoInt bulletsCount = DuoInt::One();

    void OnAnimatorCallback(EnemyCallbackType callbackType) override;
};

}  // namespace Corvane::Brakkan
