#pragma once

#include "enemies/base_enemy_behavior.h"
#include "engine/scene/curve.h"
#include "engine/scene/object_template.h"

class ParticleSystem;

namespace Corvane {
class Pool;
class VirtualCamera;
}  // namespace Corvane

namespace Corvane::Brakkan {

class BossBombBehaviour;

// How a bomber fights. Distances are in world units and times in seconds.
struct BomberSettings {
    ObjectTemplate bulletPrefab;  // carries a BossBombBehaviour
    int shotsPerAttempt = 3;
    float attackDistanceMin = 0.0f;  // it throws from between these two
    float attackDistanceMax = 0.0f;
    float kickDistance = 0.0f;
    float hitCooldown = 0.0f;  // from the start of a kick or a volley to its next decision
    float jumpTime = 0.0f;     // between jumps
    AnimationCurve yBombMovementCurve;
    float bombDamageMin = 0.0f;
    float bombDamageMax = 0.0f;
    float bombExplosionDuration = 0.0f;  // from landing to the explosion
    float bombExplosionRadius = 0.0f;
    float bombShakeDurationMin = 0.0f;
    float bombShakeDurationMax = 0.0f;
    float bombShakeDistance = 0.0f;  // a bomb farther from the player is not felt

    FIELDS(bulletPrefab, shotsPerAttempt, attackDistanceMin, attackDistanceMax, kickDistance, hitCooldown, jumpTime,
           yBombMovementCurve, bombDamageMin, bombDamageMax, bombExplosionDuration, bombExplosionRadius,
           bombShakeDurationMin, bombShakeDurationMax, bombShakeDistance)
    void AfterRead(const Archive& archive) const;
};

// The boss that waits unseen and drops into the arena when the player comes near. It lobs volleys of bombs, kicks
// whoever stands close, and from its first bomb on keeps jumping between the room's markers.
//
// It counts as dead until it has landed, so that nothing aims at it or hurts it, but it keeps the room's exits shut.
class BossBomberBehaviour : public BaseEnemyBehavior {
public:
    static constexpr std::string_view kJumpMarkerTag = "BossjumpPos";
    static constexpr std::string_view PARTICLE_STEP_HASH = "Boss Step";
    static constexpr std::string_view PARTICLE_DEATH_FALL_HASH = "Boss Death Fall";
    static constexpr std::string_view PARTICLE_ENTER_FALL_HASH = "Boss Enter Fall";
    static constexpr std::string_view PARTICLE_KICK_HASH = "Boss Kick";
    static constexpr AnimationId ANIMATOR_ATTACK_HASH = "Attack";
    static constexpr AnimationId ANIMATOR_DIE_HASH = "Death";
    static constexpr AnimationId ANIMATOR_ENTER_HASH = "Enter";
    static constexpr AnimationId ANIMATOR_SHOOTING_HASH = "Shooting";
    static constexpr AnimationId ANIMATOR_KICK_HASH = "Kick";

    BomberSettings settings;
    std::vector<Ref<Object>> graphicsObject;  // hidden until it enters
    Ref<Transform> t;                         // set straight while it stands
    Ref<Transform> weaponHolderTransform;
    Ref<Transform> weaponTransform;
    Ref<WeaponRigBehavior> weaponRigBehavior;
    Ref<Transform> shootPointTransform;
    Ref<Transform> leftFootTransform;
    Ref<Transform> rightFootTransform;
    Ref<Transform> backTransform;
    Ref<Collider> bossCollider;  // on only while it fights

    Event<> OnEntered;  // its entrance is over

    void Init() override;
    void InitialiseInvisible() override;
    void Initialisefreez() override;
    void Unload() override;
    bool IsDefeated() const override { return HasDied(); }

    // ---- For its states

    void Enter();
    void Idle();
    void ChasePlayer();
    void PerformHit();  // a volley of bombs
    void PerformKick();
    void PerformJump();  // a leap on the spot, which lands on whoever is near
    // Shrinks away and comes back at a marker. It visits them all before it takes one again.
    void Jump();

    float KickDistance() const { return settings.kickDistance; }
    float AttackDistanceMin() const { return settings.attackDistanceMin; }
    float AttackDistanceMax() const { return settings.attackDistanceMax; }
    float HitCooldown() const { return settings.hitCooldown; }
    float DistanceToPlayer() const { return Distance(Position(), TargetPosition()); }

    // ---- Fighting

    void TakeDamage(float damage, Vector3 projectilePosition, Vector3 projectileDirection) override;
    void Attack() override { PerformHit(); }
    void OnAnimatorCallback(EnemyCallbackType callbackType) override;
    void OnBossHit();  // throws one bomb
    void OnBossEnterFall();
    void OnBombExploded(const BossBombBehaviour& bossBombBehaviour, bool playerHitted);

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    void OnDeath() override;
    void AfterActivation();
    void ShowBody(bool isShown);
    bool IsFighting() const;
    Quaternion FacingPlayer() const;
    void StandAndFacePlayer();
    void Crush(float reach, std::string_view effect, Vector3 place);
    void Shake(float duration) const;
    Routine JumpTo(Vector3 place);

    std::shared_ptr<Pool> bulletPool;
    Ref<VirtualCamera> mainCameraCase;
    bool hasAppeared = false;
    bool hasLanded = false;

    Vector3 bombPoint = kZero;  // where the next bomb goes
    int shotsAmount = 0;        // left in this volley

    float jumpTimer = 4.0f;  // seconds; only the leap on the spot sets it
    bool canJump = false;
    float timer = 0.0f;                   // until the next jump
    std::vector<Ref<Object>> transforms;  // the markers not yet visited
};

}  // namespace Corvane::Brakkan
