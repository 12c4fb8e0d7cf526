#pragma once

#include "player/bullets/player_bullet_behavior.h"

class TrailRenderer;

namespace Corvane::Brakkan {

// A bullet that draws a trail, and throws one kind of sparks off an enemy and another off a wall.
class TrailedBulletBehavior : public PlayerBulletBehavior {
public:
    Ref<TrailRenderer> trailRenderer;
    Ref<Transform> graphicsTransform;  // optional: it swells as the bullet leaves the muzzle

    void Init(float bulletDamage, float bulletSpeed, BaseEnemyBehavior* target, float autoDisableTime,
              bool disableOnHit) override;

protected:
    TrailedBulletBehavior(std::string_view hit, std::string_view wallHit)
        : hitParticle(hit), wallHitParticle(wallHit) {}

    void OnEnemyHitted(BaseEnemyBehavior* enemy) override;
    void OnObstacleHitted() override;

private:
    std::string_view hitParticle;
    std::string_view wallHitParticle;
    TweenHandle swellTweenCase;
};

class ShotgunBulletBehavior : public TrailedBulletBehavior {
public:
    ShotgunBulletBehavior() : TrailedBulletBehavior("Shotgun Hit", "Shotgun Wall Hit") {}
};

class MinigunBulletBehavior : public TrailedBulletBehavior {
public:
    MinigunBulletBehavior() : TrailedBulletBehavior("Minigun Hit", "Minigun Wall Hit") {}
};

}  // namespace Corvane::Brakkan
