/*
 * Drives a character's model: it triggers animations, blends the arm rig, dips the gun and hands
 * in a grunt, and switches between animator and ragdoll. Init must run before shots or the
 * ragdoll, as it finds the shooting layer and prepares the bones. Jump lets go of the gun,
 * JumpEnding has the character spawn its weapon, and EnableRig blends the arms back in.
 */
#include "player/body/base_character_graphics.h"

#include "engine/animation/animator.h"
#include "engine/animation/two_bone_ik.h"
#include "engine/render/mesh_renderer.h"
#include "player/character_behaviour.h"
#include "player/common/bounce_in.h"
#include "tween/cases/transform_tween_cases.h"
#include "tween/particles/particles_controller.h"
#include "tween/tween.h"

namespace Corvane::Brakkan {

namespace {

constexpr float kRigBlendTime = 0.2f;  // seconds
constexpr float kDipDepth = 0.1f;
constexpr float kDipTime = 0.1f;  // seconds, each way
constexpr Vector3 kUpgradeParticleOffset{0.0f, -0.25f, -0.25f};
constexpr float kUpgradeParticleScale = 5.0f;
constexpr float kFallForce = 700.0f;
constexpr float kFallForceRadius = 100.0f;

}  // namespace

void CharacterAnimationHandler::Inititalise(CharacterBehaviour& character) {
    characterBehaviour = character;
}

void CharacterAnimationHandler::JumpEnding() {
    if (characterBehaviour) characterBehaviour->SpawnWeapon();
}

void BaseCharacterGraphics::Init(CharacterBehaviour& character) {
    characterBehaviour = character;
    ragdoll.Init(characterAnimator->GetTransform());
    characterAnimator->GetComponent<CharacterAnimationHandler>()->Inititalise(character);
    characterMaterial = meshRenderer->SharedMaterial();
    animatorShootingLayerIndex = characterAnimator->GetLayerIndex("Shooting");
}

void BaseCharacterGraphics::SetShootingAnimation(std::string_view clip) {
    // OnShoot goes on playing the same id, whatever clip now stands behind it.
    characterAnimator->ReplaceClip(ANIMATION_SHOT_HASH, clip);
}

void BaseCharacterGraphics::OnShoot() {
    characterAnimator->Play(ANIMATION_SHOT_HASH, animatorShootingLayerIndex, 0.0f);
}

void BaseCharacterGraphics::PlayHitAnimation() {
    characterAnimator->SetTrigger(ANIMATION_HIT_HASH);
}

void BaseCharacterGraphics::Jump() {
    characterAnimator->SetTrigger(JUMP_ANIMATION_HASH);
    // A blend left running from EnableRig would raise the weight again after it is set to zero.
    KillActive(rigWeightCase);
    mainRig->SetWeight(0.0f);
}

void BaseCharacterGraphics::EnableRig() {
    KillActive(rigWeightCase);
    rigWeightCase = Tween::DoFloat(0.0f, 1.0f, kRigBlendTime, {mainRig, &Rig::SetWeight});
}

void BaseCharacterGraphics::Grunt() {
    characterAnimator->SetTrigger(GRUNT_ANIMATION_HASH);
    weaponsDip.Play(*weaponsTransform);
    leftHandDip.Play(*leftHandController);
    rightHandDip.Play(*rightHandController);
}

void BaseCharacterGraphics::Dip::Play(Transform& part) {
    // A dip cut short leaves the part lowered. Without putting it back first, that lowered place
    // would be saved as the rest position, and repeated grunts would sink the part further and
    // further.
    if (KillActive(tweenCase)) part.SetLocalPosition(savedPosition);
    target = part;
    savedPosition = part.LocalPosition();

    // The way down aims at a world height, the way up at the saved local position, so the part
    // returns to its place on the body even if the character has moved.
    tweenCase = DOMoveY(part, part.Position().y - kDipDepth, kDipTime).SetEasing(Ease::Type::SineOut);
    tweenCase.OnComplete({this, &Dip::Rise});
}

void BaseCharacterGraphics::Dip::Rise() {
    // Kept in the same handle, so that a new Play can also cut off the way up.
    tweenCase = DOLocalMove(target, savedPosition, kDipTime);
}

void BaseCharacterGraphics::PlayBounceAnimation() {
    BounceIn(GetTransform());
}

void BaseCharacterGraphics::PlayUpgradeParticle() {
    ParticlesController::PlayParticle(PARTICLE_UPGRADE)
        .SetPosition(GetTransform().Position() + kUpgradeParticleOffset)
        .SetScale(Vector3(kUpgradeParticleScale));
}

void BaseCharacterGraphics::EnableRagdoll() {
    mainRig->SetWeight(0.0f);
    // A running animator would go on posing the bones that the ragdoll is meant to move.
    characterAnimator->SetEnabled(false);
    ShowGun(false);
    ragdoll.ActivateWithForce(GetTransform().Position() + GetTransform().Forward(), kFallForce, kFallForceRadius);
}

void BaseCharacterGraphics::DisableRagdoll() {
    ragdoll.Disable();
    // The clips do not key every bone's position, so they would not undo the fall by themselves.
    if (!characterAnimator->IsEnabled()) ragdoll.Reset();
    mainRig->SetWeight(1.0f);
    ShowGun(true);
    // Must come after the check above, which takes a disabled animator as the sign that the model
    // has fallen.
    characterAnimator->SetEnabled(true);
}

void BaseCharacterGraphics::ShowGun(bool isShown) {
    if (characterBehaviour->CurrentGun) characterBehaviour->CurrentGun->SetActive(isShown);
}

}  // namespace Corvane::Brakkan
