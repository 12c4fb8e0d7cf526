#pragma once

#include "core/values/duo_types.h"
#include "player/bullets/player_bullet_behavior.h"

class ParticleSystem;

namespace Corvane::Brakkan {

class CharacterBehaviour;

// A shell that is lobbed at where its target stands. It bursts on landing or on the first enemy in its way, and hurts
// everyone in the blast: the nearer, the more.
class LavaBulletBehavior : public PlayerBulletBehavior {
public:
    Ref<ParticleSystem> trailParticleSystem;

    using PlayerBulletBehavior::Init;
    // The flight takes 1 / `bulletSpeed` seconds. Its arc is highest for a target `shootingRadius` from the character.
    void Init(DuoInt blastDamage, float bulletSpeed, BaseEnemyBehavior* target, float autoDisableTime,
              bool disableOnHit, float shootingRadius, const CharacterBehaviour& character, DuoFloat bulletHeight,
              float blastRadius);

    void OnPhysicsStep() override {}  // the arc moves it
    void OnFrame() override;
    void OnDisable() override;

private:
    void OnEnemyHitted(BaseEnemyBehavior* /*enemy*/) override { Explode(); }
    void OnObstacleHitted() override;
    void Explode();

    float explosionRadius = 0.0f;
    DuoInt damageValue;  // at the blast's edge, and at its middle
    TweenHandle movementTween;
    Vector3 position = kZero;
    Vector3 prevPosition = kZero;
};

}  // namespace Corvane::Brakkan
