#pragma once

#include <string_view>

#include "engine/animation/animation_id.h"
#include "engine/render/material.h"
#include "player/body/movement_settings.h"
#include "player/common/ragdoll_behavior.h"
#include "tween/tween_handle.h"

class Animator;
class MeshRenderer;
class Rig;
class TwoBoneIK;

namespace Corvane::Brakkan {

class CharacterBehaviour;

// Sits beside a character model's animator and passes the clips' events on to the character.
class CharacterAnimationHandler : public Component {
public:
    void Inititalise(CharacterBehaviour& character);
    void JumpEnding();

private:
    Ref<CharacterBehaviour> characterBehaviour;
};

// One look of a character: its model, animator, ragdoll, the places where it holds each gun, and the arms that reach
// for the gun.
class BaseCharacterGraphics : public Component {
public:
    static constexpr std::string_view PARTICLE_UPGRADE = "Upgrade";
    static constexpr AnimationId ANIMATION_SHOT_HASH = "Shot";
    static constexpr AnimationId ANIMATION_HIT_HASH = "Hit";
    static constexpr AnimationId JUMP_ANIMATION_HASH = "Jump";
    static constexpr AnimationId GRUNT_ANIMATION_HASH = "Grunt";

    Ref<Animator> characterAnimator;
    Ref<MeshRenderer> meshRenderer;
    MovementSettings movementSettings;
    MovementSettings movementAimingSettings;

    Ref<TwoBoneIK> leftHandRig;
    Ref<TwoBoneIK> rightHandRig;
    Vector3 leftHandExtraRotation = kZero;
    Vector3 rightHandExtraRotation = kZero;

    Ref<Transform> weaponsTransform;  // the parent of the four holders
    Ref<Transform> minigunHolderTransform;
    Ref<Transform> shootGunHolderTransform;
    Ref<Transform> rocketHolderTransform;
    Ref<Transform> teslaHolderTransform;
    Ref<Rig> mainRig;
    Ref<Transform> leftHandController;
    Ref<Transform> rightHandController;

    virtual void Init(CharacterBehaviour& character);
    virtual void OnMovingStarted() = 0;
    virtual void OnMovingStoped() = 0;
    virtual void OnMoving(float speedPercent, Vector3 direction, bool isTargetFound) = 0;
    virtual void OnDeath() {}
    virtual void CustomFixedUpdate() {}
    virtual void Unload() {}
    virtual void Reload() = 0;
    virtual void Disable() = 0;
    virtual void Activate() = 0;

    void SetShootingAnimation(std::string_view clip);
    void OnShoot();
    void PlayHitAnimation();
    // The hands let go of the gun until EnableRig.
    void Jump();
    void EnableRig();
    // A little dip under the weight of a new gun.
    void Grunt();
    void PlayBounceAnimation();
    void PlayUpgradeParticle();

    void EnableRagdoll();
    void DisableRagdoll();

    // What the model is drawn with when nothing has changed its looks.
    const MaterialPtr& CharacterMaterial() const { return characterMaterial; }

protected:
    Ref<CharacterBehaviour> characterBehaviour;

private:
    // One of the things that dip in a grunt.
    class Dip : public Referable {
    public:
        void Play(Transform& part);

    private:
        void Rise();

        Ref<Transform> target;
        TweenHandle tweenCase;
        Vector3 savedPosition = kZero;
    };

    void ShowGun(bool isShown);

    MaterialPtr characterMaterial;
    int animatorShootingLayerIndex = -1;
    TweenHandle rigWeightCase;
    RagdollBehavior ragdoll;
    Dip weaponsDip;
    Dip leftHandDip;
    Dip rightHandDip;
};

}  // namespace Corvane::Brakkan
