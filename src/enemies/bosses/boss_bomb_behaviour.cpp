/*
 * Carries a boss's bomb from throw to blast: it flies along a height curve, comes to rest, swells
 * until its fuse runs out, then hurts a player in reach and reports the outcome to its owner. Init
 * must come before FlyTo, since the later stages use the fuse, damage and radius that it stores.
 * Each stage starts the next, and the last switches the object off, ready for another Init.
 */
#include "enemies/bosses/boss_bomb_behaviour.h"

#include "enemies/bosses/boss_bomber_behaviour.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_time.h"
#include "engine/scene/random.h"
#include "platform/audio/audio_controller.h"
#include "player/character_behaviour.h"
#include "player/common/camera_shake.h"
#include "player/common/physics_helper.h"
#include "tween/ease.h"
#include "tween/particles/particles_controller.h"

namespace Corvane::Brakkan {
namespace {

constexpr float kSpinSpeed = 50.0f;  // degrees a second
constexpr float kSwollenScale = 2.0f;
constexpr float kRestingHeight = 0.45f;  // of its middle, above the floor
constexpr float kMarkedRadius = 3.0f;    // of the effect "Boss Bomb Radius" at its own size
constexpr float kHitShake = 0.8f;

}  // namespace

void BossBombBehaviour::Init(BossBomberBehaviour& owner, float fuse, float blastDamage, float blastRadius) {
    bossEnemyBehaviour = owner;
    duration = fuse;
    damage = blastDamage;
    radius = blastRadius;
    isPlaced = false;

    const Vector3 angles{Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f)};
    // A bomb that is used again is still swollen from its last blast.
    GetTransform().SetLocalScale(1.0f);
    GetTransform().SetRotation(Euler(angles));
}

void BossBombBehaviour::OnFrame() {
    if (isPlaced) return;
    Transform& transform = GetTransform();
    transform.SetRotation(AngleAxis(kSpinSpeed * Time::Delta(), transform.Right()) * transform.Rotation());
}

// The flight and the fuse are routines, as those end by themselves when the pool takes the bomb back.
void BossBombBehaviour::FlyTo(Vector3 place, const AnimationCurve& heightCurve) {
    StartRoutine(Fly(place + kUp * kRestingHeight, heightCurve));
}

// The curve is taken by value because the routine outlives the call that started it, and a
// reference could dangle. Only the height follows the curve: from 3 down to 0.45, a curve value of
// 0.5 gives 1.725.
Routine BossBombBehaviour::Fly(Vector3 place, AnimationCurve heightCurve) {
    const Vector3 start = GetTransform().Position();
    for (float share = 0.0f; share < 1.0f; share += Time::Delta() / kFlightDuration) {
        const Vector3 shares{share, heightCurve.Evaluate(share), share};
        GetTransform().SetPosition(start + (place - start) * shares);
        co_await NextFrame();
    }
    // The loop stops without drawing a share of 1, so the exact place is set here, whatever the
    // curve's last value.
    GetTransform().SetPosition(place);
    OnPlaced();
}

void BossBombBehaviour::OnPlaced() {
    isPlaced = true;
    const Vector3 position = GetTransform().Position();
    ParticlesController::PlayParticle("Boss Bomb Hit").SetPosition(position);
    // The ring is scaled to match the real reach: a blast radius of 4.5 gives 1.5.
    ParticlesController::PlayParticle("Boss Bomb Radius")
        .SetPosition(position)
        .SetScale(Vector3(radius / kMarkedRadius))
        .SetDuration(duration);
    StartRoutine(Swell());
}

// Growth is slow at first: halfway through the fuse the share is 0.125 and the scale 1.125. A fuse
// of 0 skips the loop, and so the division, and explodes at once.
Routine BossBombBehaviour::Swell() {
    for (float elapsed = 0.0f; elapsed < duration; elapsed += Time::Delta()) {
        const float share = Ease::Interpolate(elapsed / duration, Ease::Type::CubicIn);
        GetTransform().SetLocalScale(Lerp(1.0f, kSwollenScale, share));
        co_await NextFrame();
    }
    Explode();
}

void BossBombBehaviour::Explode() {
    const bool playerHitted = HurtPlayerInReach();
    if (playerHitted) ShakeCamera(kHitShake);

    ParticlesController::PlayParticle("Boss Bomb Explosion").SetPosition(GetTransform().Position());
    AudioController::PlaySound(AudioController::GetAudioClips().explode);
    if (bossEnemyBehaviour) bossEnemyBehaviour->OnBombExploded(*this, playerHitted);
    // Comes last, so the owner is told while the bomb is still active.
    SetActive(false);
}

bool BossBombBehaviour::HurtPlayerInReach() const {
    const LayerMask playerLayer = LayerMask::Only(PhysicsHelper::LAYER_PLAYER);
    for (const Collider* collider : Physics::OverlapSphere(GetTransform().Position(), radius, playerLayer)) {
        if (auto* player = collider->GetComponent<CharacterBehaviour>()) {
            player->TakeDamage(damage);
            // Stopping at the first match keeps a player with several colliders from being hurt
            // more than once.
            return true;
        }
    }
    return false;
}

}  // namespace Corvane::Brakkan
