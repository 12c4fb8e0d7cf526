#pragma once

#include <memory>
#include <vector>

#include "enemies/elite_case.h"
#include "enemies/enemy_callback_type.h"
#include "enemies/enemy_stats.h"
#include "enemies/enemy_type.h"
#include "engine/animation/animation_id.h"
#include "engine/scene/object.h"
#include "player/common/health.h"
#include "run/drops/drop_data.h"
#include "run/rooms/nav_mesh_controller.h"
#include "tween/tween_handle.h"

class Animator;
class CapsuleCollider;
class NavMeshAgent;
class Rigidbody;

namespace Corvane {
class IStateMachine;
}

namespace Corvane::Brakkan {

class CharacterBehaviour;
class EnemyAnimationCallback;
class EnemyData;
class HealthbarBehaviour;
class RagdollBehavior;
class WeaponRigBehavior;

// What all enemies share: stats, health, the tests that their state machines read, hits, death and drops. A kind adds
// its attack, which starts a clip and lands on that clip's events.
//
// Its object also has a NavMeshAgent, a CapsuleCollider, a Rigidbody and a state machine. An enemy counts as dead until
// its room activates it.
class BaseEnemyBehavior : public Component, public IHealth, public LevelSystem::INavMeshAgent {
public:
    using OnEnemyDiedDelegate = Callback<BaseEnemyBehavior&>;

    static constexpr Color HIT_OVERLAY_COLOR{0.6f, 0.6f, 0.6f, 1.0f};
    static constexpr AnimationId ANIMATOR_HIT_HASH = "Hit";
    static constexpr AnimationId ANIMATOR_HIT_INDEX_HASH = "Hit Index";
    static constexpr AnimationId ANIMATOR_RUN_HASH = "Running";
    static constexpr AnimationId ANIMATOR_SPEED_HASH = "Movement Speed";
    static constexpr float ANIMATOR_HIT_COOLDOWN = 0.08f;  // seconds

    static inline Event<BaseEnemyBehavior&> OnDiedEvent;

    // ---- Linked by the template

    EnemyType type = EnemyType::Pistol;
    EnemyTier tier = EnemyTier::Regular;
    Ref<Animator> animatorRef;
    Ref<HealthbarBehaviour> healthbarBehaviour;
    Ref<EnemyAnimationCallback> enemyAnimationCallback;
    Ref<MeshRenderer> meshRenderer;
    Ref<Collider> baseHitCollider;  // optional
    EliteCase eliteCase;
    std::vector<Ref<WeaponRigBehavior>> weapons;
    Ref<Transform> rightHandBone;
    Ref<Transform> leftHandBone;
    Ref<Transform> hips;
    Ref<Object> FreezEffect;  // hidden; the freeze ability shows it
    float deathExplosionForce = 7000.0f;
    float deathExplosionRadius = 100.0f;

    Event<> OnTakenDamage;
    Event<> OnReloadFinished;
    Event<> OnAttackFinished;

    BaseEnemyBehavior();
    ~BaseEnemyBehavior() override;

    // ---- For the room

    void SetEnemyData(EnemyData& data, bool isElite);
    void SetPatrollingPoints(std::vector<Vector3> points) { patrollingPoints = std::move(points); }
    void ResetDrop() { dropData.clear(); }
    void AddDrop(const LevelSystem::DropData& drop) { dropData.push_back(drop); }
    const std::vector<LevelSystem::DropData>& Drops() const { return dropData; }

    // The three ways to activate it. The room calls them again when an ability ends: an enemy that has died stays dead
    // then, and a living one keeps its wounds.
    virtual void Init();
    virtual void InitialiseInvisible();
    virtual void Initialisefreez();
    void OnNavMeshUpdated() override;
    virtual void OnRoomDone();
    virtual void Unload();

    // ---- Fighting

    virtual void TakeDamage(float damage, Vector3 projectilePosition, Vector3 projectileDirection);
    virtual void Attack() = 0;
    virtual void OnAnimatorCallback(EnemyCallbackType callbackType) = 0;
    void InvokeOnAttackFinished() { OnAttackFinished(); }
    void InvokeOnReloadFinished() { OnReloadFinished(); }
    int GetCurrentDamage() const;  // a new draw each time

    // The three ranges are false while the player is invisible.
    bool IsTargetInVisionRange() const { return IsTargetWithin(visionRange); }
    bool IsTargetInAttackRange() const { return IsTargetWithin(stats->attackDistance); }
    bool IsTargetInFleeRange() const { return IsTargetWithin(stats->fleeDistance); }
    // Within the attack distance, with no obstacle or other enemy in between.
    bool IsTargetInSight() const;
    void StartChasing();

    // ---- Moving

    // Walks all the way there.
    void MoveToPoint(Vector3 pos);
    // Walks towards it, and stops at the distance that it likes to keep from the player.
    void ApproachPoint(Vector3 pos);
    void StopMoving();
    // A share of the way towards facing the player, which is `sharpness` times the frame's length.
    void TurnTowardsTarget(float sharpness);

    // ---- Looks

    void SetAnimMovementMultiplier(float speedMultiplier);
    void HitAnimation(int animationIndex);
    void SetMaskPercent(float percent);
    void PlayBgSoundBoss();

    // ---- Properties

    float CurrentHealth() const override { return currentHealth; }
    float MaxHealth() const override;
    bool IsDead() const { return isDead; }
    // Whether it no longer keeps the room's exits shut.
    virtual bool IsDefeated() const { return isDead; }
    bool IsVisible() const;
    bool HasTakenDamage() const { return hasTakenDamage; }

    EnemyType GetEnemyType() const { return type; }
    EnemyTier Tier() const { return tier; }
    void SetTier(EnemyTier value) { tier = value; }
    const EnemyStats& Stats() const { return *stats; }
    float VisionRange() const { return visionRange; }
    const std::vector<Vector3>& PatrollingPoints() const { return patrollingPoints; }

    Vector3 Position() const { return GetTransform().Position(); }
    Quaternion Rotation() const { return GetTransform().Rotation(); }
    void SetRotation(Quaternion rotation) const { GetTransform().SetRotation(rotation); }
    Transform* Target() const { return target; }
    Vector3 TargetPosition() const { return target->Position(); }

    Animator& GetAnimator() const { return *animatorRef; }
    NavMeshAgent& GetNavMeshAgent() const { return *navMeshAgent; }
    HealthbarBehaviour* GetHealthbarBehaviour() const { return healthbarBehaviour; }
    RagdollBehavior& Ragdoll() const { return *ragdoll; }
    IStateMachine& StateMachine() const { return *stateMachine; }
    Transform* RightHandBone() const { return rightHandBone; }
    Transform* LeftHandBone() const { return leftHandBone; }

    float RunningSpeed() const { return runningSpeed; }
    float WalkingSpeed() const { return runningSpeed * 0.5f; }
    bool IsWalking() const { return isWalking; }  // slowed after a blow
    bool CanPursue() const { return canPursue; }
    bool CanMove() const { return canMove; }
    bool IsAttacking() const { return isAttacking; }
    void SetIsWalking(bool value) { isWalking = value; }
    void SetCanPursue(bool value) { canPursue = value; }
    void SetCanMove(bool value) { canMove = value; }
    void SetIsAttacking(bool value) { isAttacking = value; }

    void OnCreate() override;
    void OnPhysicsStep() override;
    // Keeps the health bar over it, for every kind.
    void OnLateFrame() override;
    void OnDestroy() override;

protected:
    // An override that does not call this one must still call MarkAsDead.
    virtual void OnDeath();
    void MarkAsDead();
    void DropResources();
    void ShowDeathFallAnimation();
    void ActivateRagdollOnDeath();
    void EnableRagdoll(float force, Vector3 point);
    // One of its two flinches, unless the last has only just begun.
    void Flinch();
    void SetWeaponRigsEnabled(bool enabled);
    // A second from now.
    void ScheduleBossMusic();
    bool HasDied() const { return hasDied; }

    const EnemyStats* stats = nullptr;
    const EnemyData* enemyData = nullptr;
    Ref<CharacterBehaviour> characterBehaviour;
    Ref<Transform> target;
    Ref<NavMeshAgent> navMeshAgent;
    Ref<CapsuleCollider> enemyCollider;
    Ref<Rigidbody> enemyRigidbody;
    TweenHandle ragdollCase;  // clears the body away

    float currentHealth = 0.0f;
    bool isDead = true;
    bool IsFreez = false;      // it was activated while enemies were frozen
    bool IsInvisible = false;  // the same, or while the player was invisible

private:
    bool Activate();
    void ShowHealthbar(int level);
    void StartActing();
    bool IsTargetWithin(float distance) const;
    void WalkTo(Vector3 point, float stoppingDistance);
    void KnockBack();
    void HitEffect();
    void ShowHitNumber(float damage);
    void ClearBody();
    void SpawnDrop(const LevelSystem::DropData& drop) const;

    static constexpr float kLongAgo = -1000.0f;

    Ref<IStateMachine> stateMachine;
    std::unique_ptr<RagdollBehavior> ragdoll;
    std::vector<Vector3> patrollingPoints;
    std::vector<LevelSystem::DropData> dropData;
    float visionRange = 0.0f;
    float runningSpeed = 0.0f;

    float hitOffsetMult = 1.0f;  // the strength of the next knock-back
    Vector3 lastProjectilePosition = kZero;
    TweenHandle hitShineTweenCase;
    float lastFlotingTextTime = kLongAgo;  // these three in real time
    float lastDamagedTime = kLongAgo;
    float lastHitShineTime = kLongAgo;
    float hitAnimationTime = kLongAgo;

    bool wasActivated = false;
    bool hasDied = false;
    bool hasTakenDamage = false;
    bool isWalking = false;
    bool canPursue = false;
    bool canMove = false;
    bool isAttacking = false;
};

}  // namespace Corvane::Brakkan
