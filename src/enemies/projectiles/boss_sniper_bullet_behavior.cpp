/*
 * Moves a bullet from point to point at a steady speed and plays a wall hit at each one it
 * reaches. OnPhysicsStep() replaces the base's, so the range given to InitBullet() does not end
 * the flight; the path or the player does.
 */
#include "enemies/projectiles/boss_sniper_bullet_behavior.h"

#include "engine/scene/game_time.h"
#include "player/character_behaviour.h"
#include "tween/particles/particles_controller.h"

namespace Corvane::Brakkan {

namespace {

constexpr std::string_view PARTICLE_WAll_HIT_HASH = "Minigun Wall Hit";

}  // namespace

void BossSniperBulletBehavior::InitBullet(float bulletDamage, float bulletSpeed, float range,
                                          std::vector<Vector3> path) {
    Init(bulletDamage, bulletSpeed, range);
    hitPoints = std::move(path);
    nextHitPointId = 0;
    // Must follow Init(), which switches the bullet on.
    if (hitPoints.empty()) SelfDestroy();
}

void BossSniperBulletBehavior::OnPhysicsStep() {
    // It ends a step after it has reached its last point, which may be on the player: triggers come after the move.
    if (nextHitPointId == hitPoints.size()) return SelfDestroy();

    const float step = speed * Time::kPhysicsStep;
    Transform& transform = GetTransform();
    const Vector3 way = NextHitPoint() - transform.Position();
    if (step <= Length(way)) {
        transform.SetPosition(transform.Position() + Normalized(way) * step);
        return;
    }

    // What is left of the step is dropped: with a step of 1 and 0.4 to go, the other 0.6 is not
    // carried into the next leg.
    transform.SetPosition(NextHitPoint());
    ParticlesController::PlayParticle(PARTICLE_WAll_HIT_HASH).SetPosition(NextHitPoint());
    ++nextHitPointId;
    if (nextHitPointId < hitPoints.size()) transform.LookAt(NextHitPoint());
}

void BossSniperBulletBehavior::OnTriggerEnter(Collider& other) {
    // Obstacles are not tested as in the base, or the first ricochet would end the flight.
    if (CharacterBehaviour* player = PlayerOf(other)) {
        player->TakeDamage(damage);
        SelfDestroy();
    }
}

}  // namespace Corvane::Brakkan
