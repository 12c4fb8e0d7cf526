// An enemy's set-up, senses and movement. Hits, death and drops are in base_enemy_damage.cpp.

#include "enemies/base_enemy_behavior.h"

#include "enemies/enemies_database.h"
#include "enemies/enemy_animation_callback.h"
#include "enemies/states/abstract_state_machine.h"
#include "enemies/weapon_rig_behavior.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_time.h"
#include "engine/scene/log.h"
#include "platform/audio/audio_controller.h"
#include "platform/audio/music_source.h"
#include "player/abilities/ability_flags.h"
#include "player/character_behaviour.h"
#include "player/common/healthbar_behaviour.h"
#include "player/common/ragdoll_behavior.h"
#include "run/levels/level_controller.h"
#include "run/pages/ui_game.h"
#include "ui/pages/ui_controller.h"

namespace Corvane::Brakkan {
namespace {

using LevelSystem::LevelController;

constexpr LayerMask kSightLayers = 0x148;  // obstacles, enemies and the player
constexpr float kEyeHeight = 1.0f;
constexpr float kSightBeyondTarget = 2.0f;  // units; more than any target is thick
constexpr float kBoundlessVision = 9999.0f;
constexpr float kBossMusicDelay = 1.0f;  // seconds

// The height is a fixed world height, not an offset from the point, so both ends of a sight ray
// are level whatever the heights of the two bodies.
Vector3 AtEyeHeight(Vector3 point) {
    return {point.x, kEyeHeight, point.z};
}

}  // namespace

BaseEnemyBehavior::BaseEnemyBehavior() = default;
BaseEnemyBehavior::~BaseEnemyBehavior() = default;

// The agent stays off until OnNavMeshUpdated turns it on. Its speed is read here, before that
// method overwrites it with the stats' move speed, so runningSpeed keeps the value set on the
// agent itself.
void BaseEnemyBehavior::OnCreate() {
    navMeshAgent = GetComponent<NavMeshAgent>();
    enemyCollider = GetComponent<CapsuleCollider>();
    enemyRigidbody = GetComponent<Rigidbody>();
    stateMachine = {GetComponent<IStateMachine>(), GetObject()};

    ragdoll = std::make_unique<RagdollBehavior>();
    ragdoll->Init(GetTransform());
    enemyAnimationCallback->Init(*this);

    navMeshAgent->SetEnabled(false);
    runningSpeed = navMeshAgent->speed;

    if (baseHitCollider) baseHitCollider->SetEnabled(true);
    for (const Ref<WeaponRigBehavior>& weapon : weapons) weapon->Init(*this);
}

void BaseEnemyBehavior::OnDestroy() {
    if (healthbarBehaviour) healthbarBehaviour->Destroy();
}

// Must run before an activation, since health, ranges and agent settings are read through the
// stats pointer. Only pointers are kept, so the data has to outlive the enemy's use of it. A boss
// keeps its tier when isElite is false, but becomes Elite when it is true. Resetting the vision
// range undoes StartChasing.
void BaseEnemyBehavior::SetEnemyData(EnemyData& data, bool isElite) {
    eliteCase.Validate();
    if (isElite) {
        tier = EnemyTier::Elite;
        eliteCase.SetElite();
    } else if (tier != EnemyTier::Boss) {
        tier = EnemyTier::Regular;
        eliteCase.SetRegular();
    }

    enemyData = &data;
    stats = &data.stats;
    visionRange = stats->visionRange;
}

void BaseEnemyBehavior::Init() {
    if (!Activate()) return;
    animatorRef->SetActive(true);
    // A bar that was put up during a freeze stays as it is.
    if (!IsFreez) ShowHealthbar(LevelController::CurrentLevelData()->enemiesLevel);
    StartActing();
    SetWeaponRigsEnabled(true);
}

void BaseEnemyBehavior::InitialiseInvisible() {
    if (!Activate()) return;
    IsInvisible = true;
    ShowHealthbar(HealthbarBehaviour::kNoLevel);
    StartActing();
}

// The machine is stopped and the nav mesh is not asked for, so an enemy first activated this way
// stands still until another activation calls StartActing.
void BaseEnemyBehavior::Initialisefreez() {
    if (!Activate()) return;
    IsFreez = true;
    IsInvisible = true;
    ShowHealthbar(HealthbarBehaviour::kNoLevel);
    stateMachine->StopMachine();
}

// What the three activations share. False for an enemy that has died.
bool BaseEnemyBehavior::Activate() {
    // Removing before adding keeps one subscription per event however often the enemy is
    // activated. This comes before the death test, so a dead enemy whose body still waits to be
    // cleared hears the room's end too.
    for (Event<>* roomEnd : {&LevelController::OnPlayerDiedEvent, &LevelController::OnPlayerExitLevelEvent}) {
        roomEnd->RemoveAll(this);
        roomEnd->Add(this, &BaseEnemyBehavior::OnRoomDone);
    }
    if (hasDied) {
        Log::Info(":warning: Enemy already dead, skipping InitialiseInvisible()");
        return false;
    }

    characterBehaviour = CharacterBehaviour::GetBehaviour();
    target = characterBehaviour->GetTransform();

    GetTransform().SetLocalScale(1.0f);
    enemyRigidbody->SetKinematic(true);
    enemyRigidbody->useGravity = false;
    enemyCollider->SetTrigger(true);
    if (baseHitCollider) baseHitCollider->SetEnabled(true);

    // Health is filled on the first activation only. TakeDamage refuses hits until isDead is
    // cleared below, so no damage can come before the fill.
    if (!wasActivated) currentHealth = MaxHealth();
    wasActivated = true;
    isDead = false;
    hasTakenDamage = false;
    hitOffsetMult = 1.0f;
    return true;
}

void BaseEnemyBehavior::ShowHealthbar(int level) {
    const bool isElite = tier == EnemyTier::Elite;
    const Vector3 offset = healthbarBehaviour->healthbarOffset * (isElite ? eliteCase.Growth() : 1.0f);
    healthbarBehaviour->Init(GetTransform(), this, true, offset, level, isElite);
}

void BaseEnemyBehavior::StartActing() {
    LevelSystem::NavMeshController::InvokeOrSubscribe(this);
    stateMachine->StartMachine();
}

void BaseEnemyBehavior::OnNavMeshUpdated() {
    // The callback may come after a kill, and the agent that OnDeath turned off must then stay
    // off.
    if (hasDied) return;
    navMeshAgent->SetEnabled(true);
    navMeshAgent->stoppingDistance = stats->preferedDistanceToPlayer;
    navMeshAgent->speed = stats->moveSpeed;
    navMeshAgent->angularSpeed = stats->angularSpeed;
}

void BaseEnemyBehavior::OnRoomDone() {
    LevelController::OnPlayerDiedEvent.RemoveAll(this);
    LevelController::OnPlayerExitLevelEvent.RemoveAll(this);
    // Cancels the delayed ClearBody, which would otherwise still run after the room has ended.
    KillActive(ragdollCase);
}

void BaseEnemyBehavior::Unload() {
    if (healthbarBehaviour) healthbarBehaviour->Destroy();
    if (navMeshAgent && navMeshAgent->IsActiveAndEnabled()) navMeshAgent->isStopped = true;
}

void BaseEnemyBehavior::OnLateFrame() {
    if (wasActivated && healthbarBehaviour) healthbarBehaviour->FollowUpdate();
}

float BaseEnemyBehavior::MaxHealth() const {
    return stats->Hp() * (tier == EnemyTier::Elite ? stats->eliteHealthMult : 1.0f);
}

int BaseEnemyBehavior::GetCurrentDamage() const {
    const float factor = tier == EnemyTier::Elite ? stats->eliteDamageMult : 1.0f;
    return TruncateToInt(static_cast<float>(stats->Damage().Random()) * factor);
}

bool BaseEnemyBehavior::IsVisible() const {
    return meshRenderer->IsVisible();
}

bool BaseEnemyBehavior::IsTargetWithin(float distance) const {
    return !AbilityFlags::IsInvisible && Distance(Position(), TargetPosition()) <= distance;
}

// The first thing on the ray must be the player's own object, so a ray that meets nothing gives
// false. The player's invisibility is not tested here, unlike in the range tests.
bool BaseEnemyBehavior::IsTargetInSight() const {
    const Vector3 eye = AtEyeHeight(Position());
    const Vector3 toTarget = AtEyeHeight(TargetPosition()) - eye;
    // Nothing beyond the target can hide it, so the ray ends a little past it.
    const float reach = std::min(stats->attackDistance, Length(toTarget) + kSightBeyondTarget);
    // With an attack distance of 10, a player 5 away gives a reach of 7, and one 12 away gives 10,
    // which falls short and counts as out of sight.
    const std::optional<RaycastHit> hit = Physics::Raycast(eye, Normalized(toTarget), reach, kSightLayers);
    return hit && &hit->collider->GetObject() == &target->GetObject();
}

void BaseEnemyBehavior::StartChasing() {
    visionRange = kBoundlessVision;
}

void BaseEnemyBehavior::MoveToPoint(Vector3 pos) {
    WalkTo(pos, 0.0f);
}

void BaseEnemyBehavior::ApproachPoint(Vector3 pos) {
    WalkTo(pos, stats->preferedDistanceToPlayer);
}

void BaseEnemyBehavior::WalkTo(Vector3 point, float stoppingDistance) {
    if (!navMeshAgent) return;
    // Both settings are written on each call, because the last walk may have used another stopping
    // distance, and StopMoving leaves isStopped set, which would hold the agent in place.
    navMeshAgent->stoppingDistance = stoppingDistance;
    navMeshAgent->isStopped = false;
    navMeshAgent->SetDestination(point);
}

void BaseEnemyBehavior::StopMoving() {
    if (navMeshAgent->IsActiveAndEnabled() && navMeshAgent->IsOnNavMesh()) navMeshAgent->isStopped = true;
}

void BaseEnemyBehavior::TurnTowardsTarget(float sharpness) {
    const Quaternion facing = LookRotation(Normalized(TargetPosition() - Position()));
    SetRotation(Lerp(Rotation(), facing, Time::Delta() * sharpness));
}

void BaseEnemyBehavior::SetAnimMovementMultiplier(float speedMultiplier) {
    // Velocity is measured against the agent's original speed, not the stats' move speed: 2 units
    // a second with a runningSpeed of 4 and a multiplier of 1 gives 0.5, and a faster move speed
    // can give more than 1.
    animatorRef->SetFloat(ANIMATOR_SPEED_HASH, Length(navMeshAgent->Velocity()) / runningSpeed * speedMultiplier);
}

void BaseEnemyBehavior::SetMaskPercent(float percent) {
    static const int MASK_PERCENT_HASH = ShaderProperty::Id("_MaskPercent");
    meshRenderer->Properties().SetFloat(MASK_PERCENT_HASH, percent);
}

void BaseEnemyBehavior::SetWeaponRigsEnabled(bool enabled) {
    for (const Ref<WeaponRigBehavior>& weapon : weapons) {
        if (weapon) weapon->SetEnabled(enabled);
    }
}

void BaseEnemyBehavior::ScheduleBossMusic() {
    CallAfter(kBossMusicDelay, {this, &BaseEnemyBehavior::PlayBgSoundBoss});
}

void BaseEnemyBehavior::PlayBgSoundBoss() {
    Log::Info("bg boss");
    AudioSource& music = UIController::GetPage<UIGame>()->BgGame->GetAudioSource();
    // The page's own source is reused, so the boss theme replaces its clip and does not play over
    // it.
    music.SetClip(AudioController::GetAudioClips().BossTheme);
    music.Stop();
    music.Play();
}

}  // namespace Corvane::Brakkan
