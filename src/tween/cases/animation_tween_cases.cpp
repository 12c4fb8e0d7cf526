/*
 * Supplies tweens that fade an animator layer's weight or wait for an animation or particle system
 * to stop. The waits change nothing on their target: they run without a set duration and complete
 * themselves once an update finds the target idle.
 */
#include "tween/cases/animation_tween_cases.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "tween/cases/property_case.h"

namespace Corvane {
namespace {

namespace AnimationTweenCases {

class Wait : public TargetCase<Animation> {
public:
    using TargetCase::TargetCase;

    // Always valid, so that Invoke still runs after the animation has gone and its null test can
    // end the wait.
    bool Validate() override { return true; }
    void Invoke(float /*deltaTime*/) override {
        // An animation that isn't playing yet counts as ended, so it must be started before the
        // first update of the wait.
        if (!tweenObject || !tweenObject->IsPlaying()) Complete();
    }
    void DefaultComplete() override {}
};

class AnimatorWeight : public TweenCaseFunction<Animator, float> {
public:
    AnimatorWeight(Ref<Animator> animator, int layer, float result)
        : TweenCaseFunction(animator, result), layerID(layer) {
        // Read when the tween is made, not when its delay runs out: made at weight 0.2 with a
        // target of 1, it starts from 0.2 even if the weight changes during the delay.
        startValue = animator->GetLayerWeight(layer);
    }

    void Invoke(float /*deltaTime*/) override { tweenObject->SetLayerWeight(layerID, CurrentValue()); }
    // Writes the exact target weight, whatever the last update left.
    void DefaultComplete() override { tweenObject->SetLayerWeight(layerID, resultValue); }

private:
    int layerID;
};

}  // namespace AnimationTweenCases

namespace ParticleTweenCases {

class Wait : public TargetCase<ParticleSystem> {
public:
    using TargetCase::TargetCase;

    void Invoke(float /*deltaTime*/) override {
        if (!tweenObject->IsAlive()) Complete();
    }
    void DefaultComplete() override {}
};

}  // namespace ParticleTweenCases
}  // namespace

TweenHandle DOLayerWeight(Ref<Animator> animator, int layerID, float resultValue, TweenTiming timing) {
    return MakeTween<AnimationTweenCases::AnimatorWeight>(animator, layerID, resultValue).StartTween(timing);
}

TweenHandle DOLayerWeight(Ref<Animator> animator, std::string_view layerName, float resultValue, TweenTiming timing) {
    // The name is resolved once, here; the tween keeps only the index.
    return DOLayerWeight(animator, animator->GetLayerIndex(layerName), resultValue, timing);
}

TweenHandle WaitForEnd(Ref<Animation> animation, float delay, bool unscaledTime, UpdateMethod updateMethod) {
    return MakeTween<AnimationTweenCases::Wait>(animation).StartTween(
        {TweenCase::kEndless, delay, unscaledTime, updateMethod});
}

TweenHandle WaitForEnd(Ref<ParticleSystem> particleSystem, float delay, bool unscaledTime, UpdateMethod updateMethod) {
    return MakeTween<ParticleTweenCases::Wait>(particleSystem)
        .StartTween({TweenCase::kEndless, delay, unscaledTime, updateMethod});
}

}  // namespace Corvane
