#pragma once

#include "engine/render/material.h"
#include "engine/scene/event.h"
#include "engine/scene/object_template.h"
#include "player/body/enemy_detector.h"
#include "player/body/movement_settings.h"
#include "player/characters/character_upgrade.h"
#include "player/common/health.h"
#include "run/rooms/nav_mesh_controller.h"
#include "tween/tween_handle.h"

class NavMeshAgent;
class ParticleSystem;
class Renderer;

namespace Corvane::Brakkan {

class AimRingBehavior;
class BaseCharacterGraphics;
class BaseGunBehavior;
class HealthbarBehaviour;
class WeaponData;
struct WeaponUpgrade;

// The player's body. It moves by the current control, faces the closest enemy, drives its gun, takes damage, and picks
// things up by walking into them. On the menu's pedestal it is never activated and only stands on show.
//
// Set it up with SetStats, Init, SetGraphics and SetGun, in that order. Its template is "Player".
class CharacterBehaviour : public Component, public IEnemyDetector, public IHealth, public LevelSystem::INavMeshAgent {
public:
    static constexpr int SHADER_HIT_SHINE_COLOR_HASH = ShaderProperty::kEmissionColor;

    static inline Event<> OnDied;

    Ref<NavMeshAgent> agent;
    Ref<EnemyDetector> enemyDetector;
    Ref<HealthbarBehaviour> healthbarBehaviour;
    Ref<ParticleSystem> healingParticle;
    Ref<ParticleSystem> godModeParticle;
    ObjectTemplate targetRingPrefab;
    Color targetRingActiveColor;
    Color targetRingDisabledColor;
    Color targetRingSpecialColor;
    Ref<AimRingBehavior> aimRingBehavior;
    Ref<Object> CurrentGun;
    MaterialPtr Invisiblechar;  // what the model is drawn with while it is invisible

    // These three give null while there is no character.
    static CharacterBehaviour* GetBehaviour() { return characterBehaviour; }
    static Transform* GetPlayerTransform() {
        return characterBehaviour ? &characterBehaviour->GetTransform() : nullptr;
    }
    static BaseEnemyBehavior* GetClosestEnemy();
    static bool IsDead() { return isDead; }
    static void DisableNavmeshAgent();

    // ---- Setting up

    void Init();
    void SetStats(const CharacterStats& newStats);
    // The same template again changes nothing.
    void SetGraphics(const ObjectTemplate& newGraphicsPrefab, bool playParticle, bool playAnimation);
    // The upgrade gives the gun's template and range. Its damage and rate are those of the weapon's current upgrade.
    void SetGun(WeaponData* weapon, const WeaponUpgrade& weaponUpgrade, bool playBounceAnimation = false,
                bool playAnimation = false, bool playParticle = false);

    // ---- From room to room

    void SetPosition(Vector3 position);
    // With `check`, a character that is already active is left alone.
    void Activate(bool check = true);
    void Disable();
    // Readies it for a new room, or stands it up again after a death.
    void Reload(bool resetHealth = true);
    // Makes the detector notice the enemies that are already inside it.
    void ResetDetector();
    void MoveForwardAndDisable(float duration);
    void ActivateAgent();
    void DisableAgent();
    void ActivateMovement();
    void OnNavMeshUpdated() override;
    void OnLevelLoaded();
    void Unload();
    // Lays the path arrows from the character to `target`.
    void ArrowShow(Transform* target);

    // ---- On the pedestal

    // The gun is put away until the clip's end calls SpawnWeapon.
    void Jump();
    void SpawnWeapon();

    // ---- Fighting

    // False when the hit did not land: the character is dead or invulnerable.
    bool TakeDamage(float damage);
    void Heal(int healAmount);
    void MakeInvulnerable(float duration);
    void TryAddClosestEnemy(BaseEnemyBehavior* enemy);
    void OnCloseEnemyChanged(BaseEnemyBehavior* enemy) override;
    void OnAttackButtonStatusChanged(bool isPressed) { isAttackingAllowed = isPressed; }

    // For the gun.
    void OnGunShooted();
    void SetTargetActive();
    void SetTargetUnreachable();

    float CurrentHealth() const override { return currentHealth; }
    float MaxHealth() const override { return static_cast<float>(stats.health); }
    bool FullHealth() const { return currentHealth == MaxHealth(); }
    bool IsActive() const { return isActive; }
    bool IsInvulnerable() const { return isInvulnerable; }
    bool IsAttackingAllowed() const { return isAttackingAllowed; }
    bool IsMovementActive() const { return isMovementActive; }
    bool IsCloseEnemyFound() const { return closestEnemyBehaviour != nullptr; }
    BaseEnemyBehavior* ClosestEnemyBehaviour() const { return closestEnemyBehaviour; }
    const CharacterStats& Stats() const { return stats; }
    BaseGunBehavior* Weapon() const { return gunBehaviour; }
    BaseCharacterGraphics* Graphics() const { return graphics; }
    HealthbarBehaviour* GetHealthbarBehaviour() const { return healthbarBehaviour; }
    EnemyDetector* GetEnemyDetector() const { return enemyDetector; }
    const MovementSettings& GetMovementSettings() const;  // the set in force
    Vector3 MovementVelocity() const { return kZero; }    // the body is moved by its transform, and has none

    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void AttachGun();
    void Move(Vector3 input);
    void StopMoving();
    void FaceEnemy();
    void CreateTargetRing();
    void ShowTargetRing(const BaseEnemyBehavior& enemy);
    void HideTargetRing();
    void ColorTargetRing(Color color);
    void TryPickUp(const Collider& item);
    void PlayHitFeedback(float damage);
    void EndInvulnerability();
    void Die();
    void OnDeath();

    static inline Ref<CharacterBehaviour> characterBehaviour;
    static inline bool isDead = false;

    Ref<BaseCharacterGraphics> graphics;
    ObjectTemplate graphicsPrefab;
    Ref<BaseGunBehavior> gunBehaviour;
    ObjectTemplate gunPrefabGraphics;
    CharacterStats stats;
    float currentHealth = 0.0f;
    bool isActive = false;
    bool isInvulnerable = false;
    bool isAttackingAllowed = true;
    bool isMovementActive = false;

    MovementSettings movementSettings;
    MovementSettings movementAimingSettings;
    bool isMoving = false;
    float speed = 0.0f;

    Ref<BaseEnemyBehavior> closestEnemyBehaviour;
    Ref<Transform> playerTarget;  // trails after the aimed enemy; the body looks at it
    Ref<Object> targetRing;
    Ref<Renderer> targetRingRenderer;

    TweenHandle ringTweenCase;
    TweenHandle hitShineTweenCase;
    TweenHandle invulnerabilityTweenCase;
};

}  // namespace Corvane::Brakkan
