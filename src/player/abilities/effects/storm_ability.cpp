/*
 * Lowers the storm each frame until a ray meets the ground, then stops it there and shows its
 * landed look. The cloud's alpha follows the fall, and enemies in the trigger are struck by a
 * timer that does not wait for the landing.
 */
#include "player/abilities/effects/storm_ability.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_time.h"
#include "player/abilities/effects/living_enemy.h"

namespace Corvane::Brakkan {
namespace {

constexpr float kLandingDistance = 0.6f;
constexpr float kImpactLifetime = 2.0f;  // seconds

}  // namespace

void StormAbility::OnStart() {
    CallAfter(duration, {this, [this] { Destroy(GetObject()); }});
    startHeight = GetTransform().Position().y;
    Gather();
}

void StormAbility::OnFrame() {
    if (hasImpactedGround) return;

    // The ray covers this frame's fall as well, so that a long frame cannot carry it through the floor.
    const Vector3 start = GetTransform().Position();
    const float fall = fallSpeed * Time::Delta();
    GetTransform().SetPosition(start - kUp * fall);
    Gather();
    // A fall of 1 makes a ray of 1.6 from the old height, so the storm lands when its new height
    // is within 0.6 of the ground.
    if (const auto hit = Physics::Raycast(start, -kUp, fall + kLandingDistance, LayerMask::Named({"Ground"}))) {
        Land(hit->point);
    }
}

void StormAbility::Land(Vector3 groundPoint) {
    hasImpactedGround = true;
    fallSpeed = 0.0f;
    GetTransform().SetPosition(groundPoint + kUp * kLandingDistance);
    if (cloud) cloud->Properties().SetFloat(ShaderProperty::kAlpha, 1.0f);
    landedLook->GetTransform().SetPosition(groundPoint);
    landedLook->SetActive(true);

    const Ref<Object> impact = impactEffect.Instantiate(groundPoint, kNoRotation, &GetTransform());
    CallAfter(kImpactLifetime, Unowned([impact] { Destroy(impact); }));
}

void StormAbility::Gather() const {
    // A start this low would make the divisor below zero or negative.
    if (!cloud || startHeight <= kLandingDistance) return;
    // Starting at a height of 20, it is halfway at 10.3, and the square gives an alpha of 0.25.
    const float fallen = Clamp01((startHeight - GetTransform().Position().y) / (startHeight - kLandingDistance));
    cloud->Properties().SetFloat(ShaderProperty::kAlpha, fallen * fallen);
}

void StormAbility::OnTriggerStay(Collider& other) {
    BaseEnemyBehavior* enemy = LivingEnemy(other);
    if (!enemy || Time::Now() < nextDamageTime) return;
    // Whoever is reported first takes the strike, and the others wait out the interval too.
    nextDamageTime = Time::Now() + damageInterval;
    enemy->TakeDamage(Damage, GetTransform().Position(), GetTransform().Forward());
}

}  // namespace Corvane::Brakkan
