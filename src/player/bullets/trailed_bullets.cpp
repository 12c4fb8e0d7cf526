/*
 * Adds a trail, a swelling model and sparks to the base bullet. The trail is cleared at every shot
 * and hit, so a reused bullet draws no ribbon from its old place to the muzzle.
 */
#include "player/bullets/trailed_bullets.h"

#include "engine/render/ribbon_renderer.h"
#include "tween/cases/transform_tween_cases.h"

namespace Corvane::Brakkan {

namespace {

constexpr float kSwellStartScale = 0.1f;
constexpr float kSwellTime = 0.25f;  // seconds

}  // namespace

void TrailedBulletBehavior::Init(float bulletDamage, float bulletSpeed, BaseEnemyBehavior* target,
                                 float autoDisableTime, bool disableOnHit) {
    PlayerBulletBehavior::Init(bulletDamage, bulletSpeed, target, autoDisableTime, disableOnHit);
    trailRenderer->Clear();
    if (!graphicsTransform) return;

    // A swell left from the last shot would compete for the same scale.
    KillActive(swellTweenCase);
    graphicsTransform->SetLocalScale(kSwellStartScale);
    // Growth starts slowly: halfway through, the scale is about 0.21.
    swellTweenCase = DOScale(graphicsTransform, 1.0f, kSwellTime).SetEasing(Ease::Type::CubicIn);
}

void TrailedBulletBehavior::OnEnemyHitted(BaseEnemyBehavior* /*enemy*/) {
    PlayEffect(hitParticle);
    trailRenderer->Clear();
}

void TrailedBulletBehavior::OnObstacleHitted() {
    PlayerBulletBehavior::OnObstacleHitted();
    PlayEffect(wallHitParticle);
    trailRenderer->Clear();
}

}  // namespace Corvane::Brakkan
