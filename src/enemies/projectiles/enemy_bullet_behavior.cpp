/*
 * Flies a bullet from Init() to SelfDestroy(): each physics step moves it and, if its range is
 * limited, counts the distance, and it ends at the player, at an obstacle or when the range is
 * spent. Derived bullets can change the flight and keep the same ending.
 */
#include "enemies/projectiles/enemy_bullet_behavior.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_time.h"
#include "player/character_behaviour.h"
#include "player/common/physics_helper.h"
#include "tween/particles/particles_controller.h"

namespace Corvane::Brakkan {

namespace {

constexpr std::string_view PARTICLE_HIT_HASH = "Shotgun Hit";
constexpr std::string_view PARTICLE_WALL_HIT_HASH = "Shotgun Wall Hit";

}  // namespace

void EnemyBulletBehavior::Init(float bulletDamage, float bulletSpeed, float range) {
    damage = bulletDamage;
    speed = bulletSpeed;
    selfDestroyDistance = range;
    // A pooled bullet still holds the distance of its last flight.
    distanceTraveled = 0.0f;
    SetActive(true);
}

void EnemyBulletBehavior::OnPhysicsStep() {
    const float step = speed * Time::kPhysicsStep;
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + transform.Forward() * step);

    if (selfDestroyDistance == kUnlimited) return;
    distanceTraveled += step;
    // Tested after the move, so it can overshoot by less than a step: steps of 0.4 with a range of
    // 1 end at 1.2.
    if (distanceTraveled >= selfDestroyDistance) SelfDestroy();
}

void EnemyBulletBehavior::OnTriggerEnter(Collider& other) {
    const Vector3 position = GetTransform().Position();
    if (CharacterBehaviour* player = PlayerOf(other)) {
        // The effect depends on what TakeDamage() returns, but the bullet is spent either way.
        if (player->TakeDamage(damage)) ParticlesController::PlayParticle(PARTICLE_HIT_HASH).SetPosition(position);
        SelfDestroy();
    } else if (other.GetObject().Layer() == PhysicsHelper::LAYER_OBSTACLE) {
        SelfDestroy();
        ParticlesController::PlayParticle(PARTICLE_WALL_HIT_HASH).SetPosition(position);
    }
}

CharacterBehaviour* EnemyBulletBehavior::PlayerOf(const Collider& collider) {
    if (collider.GetObject().Layer() != PhysicsHelper::LAYER_PLAYER) return nullptr;
    return collider.GetComponent<CharacterBehaviour>();
}

void EnemyBulletBehavior::SelfDestroy() {
    // It lasts until the end of the frame, and must hit nothing more by then.
    SetActive(false);
    // A pooled bullet is only switched off, and Init() switches it on again.
    if (!isPooled) Destroy(GetObject());
}

}  // namespace Corvane::Brakkan
