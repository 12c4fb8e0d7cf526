// Setting the character up, and taking it from room to room. Moving and aiming are in character_movement.cpp, damage
// and death in character_health.cpp.

#include "player/character_behaviour.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "platform/controls/attack_button_behavior.h"
#include "player/body/aim_ring_behavior.h"
#include "player/body/animator_parameters.h"
#include "player/body/base_character_graphics.h"
#include "player/characters/characters_controller.h"
#include "player/common/healthbar_behaviour.h"
#include "player/guns/base_gun_behavior.h"
#include "player/weapons/weapon_data.h"
#include "run/arrows/path_arrow_visualizer.h"
#include "run/game_settings.h"
#include "tween/cases/transform_tween_cases.h"
#include "tween/tween.h"

namespace Corvane::Brakkan {

namespace {

constexpr float kTargetLead = 10.0f;  // how far ahead of a newly placed body its target marker starts
constexpr float kGunBounceScale = 0.8f;
constexpr float kGunBounceTime = 0.15f;  // seconds
constexpr float kGunSpawnTime = 0.2f;    // seconds

}  // namespace

// Leaves the character set up but switched off until Activate. A selected character must exist by
// now, because the health bar's offset comes from its current stage.
void CharacterBehaviour::Init() {
    characterBehaviour = this;
    isActive = false;
    isDead = false;
    SetEnabled(false);

    // The marker is an object of its own and not a child of the character, so Unload has to
    // destroy it separately.
    playerTarget = Object::Create("[TARGET]").GetTransform();
    playerTarget->SetPosition(GetTransform().Position());
    enemyDetector->Init(this);

    currentHealth = MaxHealth();
    const Vector3 barOffset = CharactersController::SelectedCharacter()->GetCurrentStage().healthBarOffset;
    healthbarBehaviour->Init(GetTransform(), this, true, barOffset);

    aimRingBehavior->Init(GetTransform());
    aimRingBehavior->Hide();
    CreateTargetRing();

    const bool useAttackButton = LevelSystem::GameSettings::GetSettings()->useAttackButton;
    // With the attack button in use, attacking starts out forbidden and its status handler is
    // registered; without it, attacking is allowed from the start.
    isAttackingAllowed = !useAttackButton;
    if (useAttackButton)
        AttackButtonBehavior::onStatusChanged.Add(this, &CharacterBehaviour::OnAttackButtonStatusChanged);
}

void CharacterBehaviour::SetStats(const CharacterStats& newStats) {
    stats = newStats;
    // New stats also fill the health up, so a wounded character is healed by the change.
    currentHealth = MaxHealth();
    if (healthbarBehaviour) healthbarBehaviour->OnHealthChanged();
}

void CharacterBehaviour::SetGraphics(const ObjectTemplate& newGraphicsPrefab, bool playParticle, bool playAnimation) {
    // The same prefab ends the call here, so the particle and the bounce are skipped even when
    // they are asked for.
    if (newGraphicsPrefab == graphicsPrefab) return;
    graphicsPrefab = newGraphicsPrefab;

    std::optional<AnimatorParameters> oldParameters;
    if (graphics) {
        // The animator's parameters are saved before the old model goes and applied to the new one
        // at the end, so a change of look in mid-run keeps the character running.
        oldParameters.emplace(*graphics->characterAnimator);
        // The gun is detached first, or it would be destroyed along with the old model.
        if (gunBehaviour) gunBehaviour->GetTransform().SetParent(nullptr);
        graphics->Unload();
        Destroy(graphics->GetObject());
    }

    graphics = graphicsPrefab.Instantiate(&GetTransform()).GetComponent<BaseCharacterGraphics>();
    graphics->Init(*this);
    // The movement settings belong to the model, so each new look brings its own.
    movementSettings = graphics->movementSettings;
    movementAimingSettings = graphics->movementAimingSettings;
    if (gunBehaviour) AttachGun();

    if (playParticle) graphics->PlayUpgradeParticle();
    if (playAnimation) graphics->PlayBounceAnimation();
    if (oldParameters) oldParameters->ApplyTo(*graphics->characterAnimator);
}

void CharacterBehaviour::SetGun(WeaponData* weapon, const WeaponUpgrade& weaponUpgrade, bool playBounceAnimation,
                                bool playAnimation, bool playParticle) {
    // The current gun is told before anything else, whether it is about to be replaced or only set
    // up again.
    if (gunBehaviour) gunBehaviour->OnGunUnloaded();

    // An upgrade with the same prefab keeps the gun object and goes on to Init. An empty prefab
    // leaves the character unarmed, though the detector and the ring still get the new radius.
    if (weaponUpgrade.weaponPrefab != gunPrefabGraphics) {
        gunPrefabGraphics = weaponUpgrade.weaponPrefab;
        Destroy(CurrentGun.Get());
        CurrentGun = gunPrefabGraphics ? &gunPrefabGraphics.Instantiate() : nullptr;
        gunBehaviour = CurrentGun ? CurrentGun->GetComponent<BaseGunBehavior>() : nullptr;
        // Without a model the gun waits, and SetGraphics attaches it later.
        if (gunBehaviour && graphics) AttachGun();
    }

    // Before the gun, which may read its range from the detector.
    enemyDetector->SetRadius(weaponUpgrade.rangeRadius);
    aimRingBehavior->SetRadius(weaponUpgrade.rangeRadius);
    if (!gunBehaviour) return;

    gunBehaviour->Init(*this, *weapon);
    if (playBounceAnimation) {
        gunBehaviour->GetTransform().SetLocalScale(kGunBounceScale);
        DOScale(gunBehaviour, 1.0f, kGunBounceTime).SetEasing(Ease::Type::BackOut);
    }
    if (playAnimation) gunBehaviour->PlayBounceAnimation();
    if (playParticle) gunBehaviour->PlayUpgradeParticle();
}

// Needs both a gun and a model. SetGun and SetGraphics each call it once the other half is there,
// so they can come in either order.
void CharacterBehaviour::AttachGun() {
    gunBehaviour->InitCharacter(*graphics);
    gunBehaviour->PlaceGun(*graphics);
    gunBehaviour->UpdateHandRig();
    // A jump that was cut short by a new look will never bring the gun back.
    if (!isDead) gunBehaviour->SetActive(true);
}

void CharacterBehaviour::SetPosition(Vector3 position) {
    // The marker lies along world forward, which matches the rotation reset below: a body placed
    // at (3, 0, 5) gets its marker at (3, 0, 15).
    if (playerTarget) playerTarget->SetPosition(position + kForward * kTargetLead);
    GetTransform().SetPositionAndRotation(position, kNoRotation);
    if (agent->IsActiveAndEnabled() && agent->IsOnNavMesh()) agent->Warp(position);
}

void CharacterBehaviour::Activate(bool check) {
    // With `check` set, a repeated call does nothing; without it, the whole activation runs again.
    if (check && isActive) return;
    isActive = true;
    SetEnabled(true);

    enemyDetector->SetActive(true);
    aimRingBehavior->UpdatePosition();
    aimRingBehavior->Show();
    graphics->Activate();
    // The agent is not enabled here. That is left to OnNavMeshUpdated, which enables it only if it
    // stands on the mesh.
    LevelSystem::NavMeshController::InvokeOrSubscribe(this);
}

void CharacterBehaviour::Disable() {
    // A second call does nothing, as when the walk of MoveForwardAndDisable ends after the
    // character was disabled by other means.
    if (!isActive) return;
    isActive = false;
    SetEnabled(false);
    DisableAgent();

    aimRingBehavior->Hide();
    HideTargetRing();
    closestEnemyBehaviour = nullptr;
    graphics->Disable();
    isMoving = false;
    speed = 0.0f;
}

// Readies the character for another start, but leaves the detector off until Activate. It does not
// clear isActive, so Activate with `check` set gets that far only if Disable came before.
void CharacterBehaviour::Reload(bool resetHealth) {
    if (resetHealth) currentHealth = MaxHealth();
    isDead = false;

    healthbarBehaviour->EnableBar();
    healthbarBehaviour->RedrawHealth();
    healthbarBehaviour->FollowUpdate();
    enemyDetector->Reload();
    enemyDetector->SetActive(false);

    graphics->DisableRagdoll();
    graphics->Reload();
    if (gunBehaviour) gunBehaviour->Reload();
    SetActive(true);
}

// Shrinks the sphere to nothing and restores it on the next frame, so that enemies still inside
// can enter it anew.
void CharacterBehaviour::ResetDetector() {
    const float radius = enemyDetector->DetectorRadius();
    // A second call in the meantime would read 0, and its callback would then put 0 back in place
    // of the real radius.
    if (radius == 0.0f) return;  // a reset is under way

    enemyDetector->SetRadius(0.0f);
    Tween::NextFrame({this, [this, radius] { enemyDetector->SetRadius(radius); }}, 1, true);
}

void CharacterBehaviour::MoveForwardAndDisable(float duration) {
    // The agent is switched off first so that it does not contend with the tween for the position.
    // The character itself stays active until the walk is over.
    DisableAgent();
    const Vector3 walk = GetTransform().Forward() * GetMovementSettings().MoveSpeed * duration;
    DOMove(this, GetTransform().Position() + walk, duration).OnComplete({this, &CharacterBehaviour::Disable});
}

void CharacterBehaviour::ActivateAgent() {
    agent->SetEnabled(true);
    agent->isStopped = false;
}

void CharacterBehaviour::DisableAgent() {
    agent->SetEnabled(false);
}

void CharacterBehaviour::DisableNavmeshAgent() {
    // Callable before Init has set the shared character, in which case nothing happens.
    if (characterBehaviour) characterBehaviour->DisableAgent();
}

void CharacterBehaviour::ActivateMovement() {
    isMovementActive = true;
    aimRingBehavior->Show();
}

void CharacterBehaviour::OnNavMeshUpdated() {
    if (agent->IsOnNavMesh()) ActivateAgent();
}

void CharacterBehaviour::OnLevelLoaded() {
    if (gunBehaviour) gunBehaviour->OnLevelLoaded();
}

// Releases what the character holds outside its own object. The checks allow for a character that
// is destroyed before it was fully set up.
void CharacterBehaviour::Unload() {
    if (graphics) graphics->Unload();
    if (playerTarget) Destroy(playerTarget->GetObject());
    if (aimRingBehavior) aimRingBehavior->OnPlayerDestroyed();
    if (healthbarBehaviour) healthbarBehaviour->Destroy();
    Destroy(targetRing.Get());
}

void CharacterBehaviour::ArrowShow(Transform* target) {
    if (Pellrin::PathArrowVisualizer::instance)
        Pellrin::PathArrowVisualizer::instance->SetTarget(&GetTransform(), target);
}

void CharacterBehaviour::Jump() {
    graphics->Jump();
    if (!gunBehaviour) return;

    // The gun is both shrunk and deactivated, and SpawnWeapon undoes the two together.
    gunBehaviour->GetTransform().SetLocalScale(0.0f);
    gunBehaviour->SetActive(false);
}

void CharacterBehaviour::SpawnWeapon() {
    // The rig comes back even for an unarmed character.
    graphics->EnableRig();
    if (!gunBehaviour) return;

    gunBehaviour->SetActive(true);
    // The growth starts from the zero scale that Jump left.
    DOScale(gunBehaviour, 1.0f, kGunSpawnTime).SetCustomEasing(Ease::GetCustomEasingFunction("BackOutLight"));
}

void CharacterBehaviour::OnDestroy() {
    Unload();
}

}  // namespace Corvane::Brakkan
