/*
 * Moves a bullet forward and sorts its contacts into live enemies, dead ones and obstacles. Init
 * sets up each shot, while subclasses react through OnEnemyHitted and OnObstacleHitted.
 * Deactivation passes through OnDisable, which cancels the timeout so that it cannot cut short the
 * bullet's next flight.
 */
#include "player/bullets/player_bullet_behavior.h"

#include "enemies/base_enemy_behavior.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_time.h"
#include "player/common/physics_helper.h"
#include "tween/particles/particles_controller.h"
#include "tween/tween.h"

namespace Corvane::Brakkan {

void PlayerBulletBehavior::Init(float bulletDamage, float bulletSpeed, BaseEnemyBehavior* target, float autoDisableTime,
                                bool disableOnHit) {
    damage = bulletDamage;
    speed = bulletSpeed;
    currentTarget = target;
    autoDisableOnHit = disableOnHit;
    if (autoDisableTime > 0.0f)
        disableTweenCase = Tween::DelayedCall(autoDisableTime, {this, [this] { SetActive(false); }});
}

void PlayerBulletBehavior::OnPhysicsStep() {
    Transform& bullet = GetTransform();
    bullet.SetPosition(bullet.Position() + bullet.Forward() * speed * Time::Delta());
}

void PlayerBulletBehavior::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Layer() != PhysicsHelper::LAYER_ENEMY) return OnObstacleHitted();

    auto* enemy = other.GetComponent<BaseEnemyBehavior>();
    // The bullet passes through a dead enemy with its timer and state unchanged.
    if (!enemy || enemy->IsDead()) return;

    // The timeout ends here even for a bullet that flies on after the hit.
    KillActive(disableTweenCase);
    // Deactivation comes before the damage and OnEnemyHitted, so overrides may run on an inactive
    // bullet.
    if (autoDisableOnHit) SetActive(false);
    // A shell does all its harm by its blast; a hit for nothing would show "0" in place of that.
    if (damage > 0.0f) enemy->TakeDamage(damage, GetTransform().Position(), GetTransform().Forward());
    OnEnemyHitted(enemy);
}

void PlayerBulletBehavior::OnDisable() {
    KillActive(disableTweenCase);
}

void PlayerBulletBehavior::OnObstacleHitted() {
    SetActive(false);
}

void PlayerBulletBehavior::PlayEffect(std::string_view particleName) const {
    ParticlesController::PlayParticle(particleName).SetPosition(GetTransform().Position());
}

}  // namespace Corvane::Brakkan
