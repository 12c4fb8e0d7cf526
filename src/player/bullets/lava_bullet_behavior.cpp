/*
 * Flies a shell along an arc and turns its landing into area damage. Init gives the base bullet
 * zero damage and starts a tween that ends in Explode; touching a live enemy reaches Explode
 * sooner through OnEnemyHitted. An obstacle ends the flight without a blast. OnFrame keeps the
 * last two positions, from which Explode takes the direction of the hit.
 */
#include "player/bullets/lava_bullet_behavior.h"

#include "enemies/base_enemy_behavior.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "platform/audio/audio_controller.h"
#include "player/character_behaviour.h"
#include "player/common/camera_shake.h"
#include "player/common/physics_helper.h"
#include "tween/cases/transform_tween_cases.h"
#include "tween/tween.h"

namespace Corvane::Brakkan {

namespace {

constexpr DuoFloat kLandingScatter{-0.6f, 0.6f};
constexpr float kWhistleMoment = 0.8f;  // as a share of the flight

void PlayWhistle() {
    AudioController::PlaySound(AudioController::GetAudioClips().shotLavagun, 0.6f);
}

}  // namespace

void LavaBulletBehavior::Init(DuoInt blastDamage, float bulletSpeed, BaseEnemyBehavior* target, float autoDisableTime,
                              bool disableOnHit, float shootingRadius, const CharacterBehaviour& character,
                              DuoFloat bulletHeight, float blastRadius) {
    PlayerBulletBehavior::Init(0.0f, bulletSpeed, target, autoDisableTime, disableOnHit);
    damageValue = blastDamage;
    explosionRadius = blastRadius;
    // Both start at the muzzle, so a reused shell keeps no direction from its last flight.
    position = prevPosition = GetTransform().Position();

    trailParticleSystem->Stop();
    trailParticleSystem->Play();

    const Vector3 landing = target->Position() + kLandingScatter.r0r();
    // With a shooting radius of 10, a landing point 5 away gives 0.5, midway between the two arc
    // heights.
    const float reach = InverseLerp(0.0f, shootingRadius, Distance(character.GetTransform().Position(), landing));
    movementTween = DOBezierMove(this, landing, bulletHeight.Lerp(reach), 0.0f, 0.0f, 1.0f / speed);
    movementTween.OnComplete({this, &LavaBulletBehavior::Explode});
    // At a speed of 2 the flight lasts 0.5 seconds and the whistle comes after 0.4.
    Tween::DelayedCall(kWhistleMoment / speed, {this, [] { PlayWhistle(); }});
}

void LavaBulletBehavior::OnFrame() {
    // The old position must be saved before it is overwritten, or the direction would be zero.
    prevPosition = position;
    position = GetTransform().Position();
}

void LavaBulletBehavior::OnDisable() {
    PlayerBulletBehavior::OnDisable();
    // Or a shell that is back in the pool would still burst.
    KillActive(movementTween);
}

void LavaBulletBehavior::OnObstacleHitted() {
    PlayerBulletBehavior::OnObstacleHitted();
    PlayEffect("Lava Wall Hit");
}

void LavaBulletBehavior::Explode() {
    const Vector3 center = GetTransform().Position();
    const LayerMask enemies = LayerMask::Only(PhysicsHelper::LAYER_ENEMY);
    for (const Collider* caught : Physics::OverlapSphere(center, explosionRadius, enemies)) {
        auto* enemy = caught ? caught->GetComponent<BaseEnemyBehavior>() : nullptr;
        if (!enemy || enemy->IsDead()) continue;

        // With damage from 10 to 30 and a radius of 4, an enemy 1 unit from the middle has a
        // nearness of 0.75 and takes 25.
        const float nearness = 1.0f - InverseLerp(0.0f, explosionRadius, Distance(center, enemy->Position()));
        enemy->TakeDamage(static_cast<float>(damageValue.Lerp(nearness)), center, Normalized(position - prevPosition));
        ShakeCamera(kShotShake);
    }

    AudioController::PlaySound(AudioController::GetAudioClips().explode);
    trailParticleSystem->Stop();
    SetActive(false);
    PlayEffect("Lava Hit");
}

}  // namespace Corvane::Brakkan
