// The bomber's entrance, movement and death. Its attacks are in boss_bomber_attacks.cpp.

#include "enemies/bosses/boss_bomber_behaviour.h"

#include "enemies/bosses/projectile_pool.h"
#include "enemies/states/abstract_state_machine.h"
#include "enemies/weapon_rig_behavior.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_time.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "platform/audio/audio_controller.h"
#include "platform/camera/camera_controller.h"
#include "platform/camera/virtual_camera.h"
#include "player/abilities/ability_flags.h"
#include "player/character_behaviour.h"
#include "player/common/healthbar_behaviour.h"
#include "run/levels/level_controller.h"
#include "tween/cases/transform_tween_cases.h"
#include "tween/particles/particles_controller.h"

namespace Corvane::Brakkan {
namespace {

using LevelSystem::LevelController;

constexpr float kTurnSharpness = 50.0f;
// Reach of the leap on the spot; the kick takes its reach from the settings.
constexpr float kStompReach = 5.0f;
constexpr float kRoarVolume = 0.6f;

// All in seconds.
constexpr float kRoarDelay = 0.4f;
constexpr float kShrinkDuration = 0.5f;
constexpr float kFallShakeDuration = 0.3f;

void PlayEffect(std::string_view name, Vector3 place) {
    ParticlesController::PlayParticle(name).SetPosition(place);
}

}  // namespace

void BomberSettings::AfterRead(const Archive& archive) const {
    // OnBossHit throws before it counts, so a volley of zero would still throw one bomb.
    archive.Require(bulletPrefab && shotsPerAttempt > 0, "a bulletPrefab and at least one shot");
    // Keeps the band in which the state machine chooses a volley from being empty.
    archive.Require(attackDistanceMin < attackDistanceMax, "an attackDistanceMax above the attackDistanceMin");
    // Shrinking and growing take 0.5 seconds each, so a jumpTime of exactly 1 is refused. Anything
    // longer lets one jump finish before the next begins.
    archive.Require(jumpTime > 2.0f * kShrinkDuration, "a jumpTime longer than the second that a jump takes");
}

// Leaves the boss hidden and without a collider until Enter and OnBossEnterFall undo that. The
// timer starts full but stands still until the first bomb, so the first jump comes a whole
// jumpTime after that.
void BossBomberBehaviour::OnCreate() {
    BaseEnemyBehavior::OnCreate();
    bulletPool = ShareProjectilePool(settings.bulletPrefab);
    bossCollider->SetEnabled(false);
    timer = settings.jumpTime;
    ShowBody(false);
    ScheduleBossMusic();
}

void BossBomberBehaviour::Unload() {
    BaseEnemyBehavior::Unload();
    bulletPool->ReturnToPoolEverything();
}

void BossBomberBehaviour::OnDestroy() {
    BaseEnemyBehavior::OnDestroy();
    // Gives up this boss's share of the pool, which lives on while another holder keeps it.
    bulletPool.reset();
}

// Like the other two ways of activation, it runs the base first, so that what AfterActivation
// sets, isDead above all, is written last.
void BossBomberBehaviour::Init() {
    BaseEnemyBehavior::Init();
    AfterActivation();
}

void BossBomberBehaviour::InitialiseInvisible() {
    BaseEnemyBehavior::InitialiseInvisible();
    AfterActivation();
}

void BossBomberBehaviour::Initialisefreez() {
    BaseEnemyBehavior::Initialisefreez();
    AfterActivation();
}

// The end of an ability activates it again, and must not send it back into hiding.
void BossBomberBehaviour::AfterActivation() {
    if (hasLanded) return;
    isDead = true;
    mainCameraCase = CameraController::GetCamera(CameraType::Gameplay);
    // If it is activated again between Enter and its landing, it stays visible, though it still
    // counts as dead.
    ShowBody(hasAppeared);

    weaponTransform->SetParent(weaponHolderTransform);
    // The pose is relative to the holder, so it is set once the parent is. The weapon then stays
    // hidden until the landing.
    weaponTransform->SetLocalPose(kZero, kNoRotation, kOne);
    weaponRigBehavior->SetEnabled(true);
    weaponTransform->SetActive(false);
}

void BossBomberBehaviour::ShowBody(bool isShown) {
    for (Object* part : graphicsObject) part->SetActive(isShown);
    healthbarBehaviour->HealthBarTransform()->SetActive(isShown);
}

// Only shows the body and starts the clip. The rest of the entrance hangs on two callbacks of the
// animator: BossEnterFall makes it a fighter, and BossEnterFallFinished raises OnEntered, which
// lets the state machine go on.
void BossBomberBehaviour::Enter() {
    hasAppeared = true;
    ShowBody(true);
    animatorRef->Play(ANIMATOR_ENTER_HASH);
}

void BossBomberBehaviour::OnBossEnterFall() {
    // From here on AfterActivation returns at once, so a later activation can't mark the boss dead
    // or hide its weapon again.
    hasLanded = true;
    isDead = false;
    bossCollider->SetEnabled(true);
    weaponTransform->SetActive(true);
    characterBehaviour->TryAddClosestEnemy(this);

    PlayEffect(PARTICLE_ENTER_FALL_HASH, Position());
    Shake(kFallShakeDuration);
    const AudioClips& clips = AudioController::GetAudioClips();
    AudioController::PlaySound(clips.jumpLanding);
    CallAfter(kRoarDelay, {this, [&clips] { AudioController::PlaySound(clips.bossScream, kRoarVolume); }});
}

// Ties damage, effects and the stages of the entrance to moments in the clips. The Perform methods
// merely start a clip, and the blow falls when its callback arrives here, judged by the player's
// distance at that moment.
void BossBomberBehaviour::OnAnimatorCallback(EnemyCallbackType callbackType) {
    switch (callbackType) {
        case EnemyCallbackType::Hit:
            // The first throw unlocks the jumps between markers; nothing here locks them again.
            canJump = true;
            OnBossHit();
            break;
        case EnemyCallbackType::BossLeftStep: PlayEffect(PARTICLE_STEP_HASH, leftFootTransform->Position()); break;
        case EnemyCallbackType::BossRightStep: PlayEffect(PARTICLE_STEP_HASH, rightFootTransform->Position()); break;
        case EnemyCallbackType::BossKick:
            Crush(KickDistance(), PARTICLE_KICK_HASH, leftFootTransform->Position());
            break;
        case EnemyCallbackType::BossJump: Crush(kStompReach, PARTICLE_ENTER_FALL_HASH, Position()); break;
        case EnemyCallbackType::BossEnterFall: OnBossEnterFall(); break;
        case EnemyCallbackType::BossEnterFallFinished:
            OnEntered();
            characterBehaviour->TryAddClosestEnemy(this);
            break;
        case EnemyCallbackType::BossDeathFall:
            PlayEffect(PARTICLE_DEATH_FALL_HASH, backTransform->Position());
            Shake(kFallShakeDuration);
            break;
        default: break;
    }
}

void BossBomberBehaviour::Idle() {
    // Replaces the old destination with its own place before it stops, so no earlier goal is left
    // over.
    MoveToPoint(Position());
    StopMoving();
    animatorRef->SetBool(ANIMATOR_RUN_HASH, false);
}

void BossBomberBehaviour::ChasePlayer() {
    ApproachPoint(TargetPosition());
    animatorRef->SetBool(ANIMATOR_RUN_HASH, true);
}

// Also false while it hides or enters, since isDead holds until it lands.
bool BossBomberBehaviour::IsFighting() const {
    return LevelController::IsGameplayActive() && !isDead;
}

Quaternion BossBomberBehaviour::FacingPlayer() const {
    Vector3 direction = TargetPosition() - Position();
    // Without the height difference the boss turns about the vertical axis and doesn't tilt
    // towards a higher or lower player.
    direction.y = 0.0f;
    return LookRotation(direction);
}

void BossBomberBehaviour::OnPhysicsStep() {
    BaseEnemyBehavior::OnPhysicsStep();
    if (!IsFighting() || AbilityFlags::IsFreez) return;

    // Turns the boss by hand only while the agent stands still; while it walks, its rotation is
    // left alone here.
    if (navMeshAgent->isStopped) {
        t->SetLocalRotation(kNoRotation);
        // The sharpness is scaled by the time step: a step of 0.02 seconds gives a factor of 1,
        // the whole turn at once, and a shorter one gives part of it.
        SetRotation(Slerp(Rotation(), FacingPlayer(), Time::Delta() * kTurnSharpness));
    }
    // Both speeds stay squared, so the animator gets the square of the ratio: at half of moveSpeed
    // it reads 0.25, at full speed 1.
    const float sqrSpeed = stats->moveSpeed * stats->moveSpeed;
    animatorRef->SetFloat(ANIMATOR_SPEED_HASH, SquaredLength(navMeshAgent->Velocity()) / sqrSpeed);
}

void BossBomberBehaviour::OnFrame() {
    // The countdown stands still as well during a freeze, outside gameplay and before the first
    // bomb.
    if (!IsFighting() || !canJump || AbilityFlags::IsFreez) return;
    if (timer <= 0.0f) Jump();
    timer -= Time::Delta();
}

void BossBomberBehaviour::Jump() {
    // Reset before the search, so a room without markers is searched again only after another
    // jumpTime.
    timer = settings.jumpTime;
    // Markers that no longer exist are dropped first; otherwise they could be picked below or hold
    // up the refill.
    std::erase_if(transforms, [](const Object* marker) { return marker == nullptr; });
    if (transforms.empty()) {
        for (Object* marker : Scene::FindObjectsWithTag(kJumpMarkerTag)) transforms.emplace_back(marker);
    }
    if (transforms.empty()) return;

    // Picks among the markers left. With three in the room, three jumps use them up and the fourth
    // refills the list, so it may pick the latest one again.
    const auto marker = transforms.begin() + Random::Range(0, static_cast<int>(transforms.size()));
    StartRoutine(JumpTo((*marker)->GetTransform().Position()));
    // Comes last, because erasing makes the iterator invalid. The routine already has its own copy
    // of the position.
    transforms.erase(marker);
}

Routine BossBomberBehaviour::JumpTo(Vector3 place) {
    const TweenHandle shrinking = DOScale(this, 0.0f, kShrinkDuration);
    co_await Seconds(kShrinkDuration);
    // Ends the shrinking before the growth starts, so that two tweens don't drive the same scale.
    KillActive(shrinking);

    // One that was killed meanwhile falls where its drops are.
    if (!HasDied()) navMeshAgent->Warp(place);
    // Runs for a killed boss too, or its body would stay shrunk to nothing.
    DOScale(this, 1.0f, kShrinkDuration);
}

void BossBomberBehaviour::TakeDamage(float damage, Vector3 projectilePosition, Vector3 projectileDirection) {
    // Covers the time before its landing as well as that after its death.
    if (isDead) return;
    BaseEnemyBehavior::TakeDamage(damage, projectilePosition, projectileDirection);
    Flinch();
}

// Its animator stays on: the body falls by its clip, and only what is loose on it is a ragdoll.
void BossBomberBehaviour::OnDeath() {
    if (isDead) return;
    // Comes first, so that a second call returns above and a JumpTo still under way finds HasDied
    // true and doesn't warp a disabled agent.
    MarkAsDead();
    // Stopped before the agent is disabled, so no state sends it walking afterwards.
    StateMachine().StopMachine();
    navMeshAgent->SetEnabled(false);
    bossCollider->SetEnabled(false);
    healthbarBehaviour->DisableBar();
    animatorRef->Play(ANIMATOR_DIE_HASH);
    AudioController::PlaySound(AudioController::GetAudioClips().bossScream);

    DropResources();
    LevelController::OnEnemyKilled(*this);
    OnDiedEvent(*this);
    ActivateRagdollOnDeath();
}

}  // namespace Corvane::Brakkan
