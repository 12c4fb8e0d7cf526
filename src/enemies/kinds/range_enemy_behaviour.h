#pragma once

#include "enemies/kinds/shooting_enemy_behavior.h"

namespace Corvane::Brakkan {

// Fires straight ahead, once for each Hit of its clip.
class RangeEnemyBehaviour : public ShootingEnemyBehavior {
public:
    Ref<Transform> shootPointTransform;
    Ref<ParticleSystem> gunFireParticle;
    bool canReload = false;  // its attack lasts until ReloadFinished

    bool CanReload() const { return canReload; }

    void OnAnimatorCallback(EnemyCallbackType callbackType) override;
};

// Shoots in the same way. Its clip makes that a burst, and its machine opens fire without waiting for a clear line.
class RifleEnemyBehavior : public RangeEnemyBehaviour {};

}  // namespace Corvane::Brakkan
