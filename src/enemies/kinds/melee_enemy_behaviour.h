#pragma once

#include "enemies/base_enemy_behavior.h"

namespace Corvane::Brakkan {

// Runs at the player and swings. Each swing slows it for a while, which is the player's chance to get away.
class MeleeEnemyBehaviour : public BaseEnemyBehavior {
public:
    static constexpr AnimationId ANIMATOR_ATTACK_HASH = "Attack";

    float hitRadius = 1.0f;
    DuoFloat slowDownDuration;  // seconds
    float slowDownSpeedMult = 1.0f;
    Ref<Transform> hitParticlePosition;

    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType callbackType) override;
    void TakeDamage(float damage, Vector3 projectilePosition, Vector3 projectileDirection) override;
    void OnPhysicsStep() override;

private:
    void SetSlowRunning(bool isSlow);
    void LandBlow();

    float slowRunningTimer = 0.0f;  // seconds left
    bool isHitting = false;
    bool isSlowRunning = false;
};

}  // namespace Corvane::Brakkan
