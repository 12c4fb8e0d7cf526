/*
 * Plays a walking bomb's attack as a chain: Attack() halts the body and starts the warning circle,
 * then the clip's HitFinish sets off Explode(), which ends in OnDeath(). A death without the blast
 * also passes through OnDeath(), so the circle and the fuse are put away there for both cases.
 */
#include "enemies/kinds/demo_enemy_behavior.h"

#include "enemies/projectiles/blast.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "platform/audio/audio_controller.h"
#include "tween/cases/transform_tween_cases.h"

namespace Corvane::Brakkan {
namespace {

constexpr float kCircleGrowthDuration = 1.66f;  // seconds

}  // namespace

void DemoEnemyBehavior::OnCreate() {
    BaseEnemyBehavior::OnCreate();
    explosionCircle->SetActive(false);
    SetCanPursue(true);
}

void DemoEnemyBehavior::Init() {
    BaseEnemyBehavior::Init();
    fuseObj->SetActive(false);
}

void DemoEnemyBehavior::Attack() {
    animatorRef->SetTrigger(ANIMATOR_ATTACK_HASH);
    navMeshAgent->speed = 0.0f;
    navMeshAgent->isStopped = true;
    navMeshAgent->SetEnabled(false);
    SetCanPursue(false);
    SetCanMove(false);

    explosionCircle->SetActive(true);
    Transform& circle = explosionCircle->GetTransform();
    circle.SetLocalScale({0.0f, 0.2f, 0.0f});
    // The circle is 1 unit across, so its scale is a diameter: an explosionRadius of 3 grows it to
    // 6.
    DOScale(circle, 2.0f * explosionRadius, kCircleGrowthDuration).SetEasing(Ease::Type::QuadOut);
}

void DemoEnemyBehavior::OnAnimatorCallback(EnemyCallbackType callbackType) {
    if (callbackType == EnemyCallbackType::HitFinish) Explode();
}

void DemoEnemyBehavior::Explode() {
    const Vector3 bomb = bombBone->Position();
    Blast::PlayFireball({bomb.x, 0.1f, bomb.z}).SetDuration(1.0f);
    Blast::PlayScorchMark(Position(), 10.0f).SetDuration(5.0f);
    bombObj->SetActive(false);

    // Its own blast spares it, as its death comes from the OnDeath() call below.
    const Blast blast{.center = Position(),
                      .origin = bomb,
                      .radius = explosionRadius,
                      .damage = [this] { return static_cast<float>(GetCurrentDamage()); },
                      .spared = this};
    blast.HurtAllInReach();

    // Must be set before OnDeath(), which reads it.
    exploded = true;
    AudioController::PlaySound(AudioController::GetAudioClips().explode);
    OnDeath();
    SetActive(false);
}

void DemoEnemyBehavior::OnDeath() {
    BaseEnemyBehavior::OnDeath();
    explosionCircle->SetActive(false);
    fuseObj->SetActive(false);
    // After a blast the whole object is switched off at once, so no ragdoll tween may go on.
    if (exploded) KillActive(ragdollCase);
}

}  // namespace Corvane::Brakkan
