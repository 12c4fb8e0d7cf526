/*
 * Plays a ring that spreads over the ground: SpawnEffect takes a ring from the pool, places it and
 * starts a tween on it. Show alone writes colour and size, both from one progress value, and
 * completion deactivates the ring. OnCreate must run first, as the static calls use the instance
 * and pool that it sets.
 */
#include "player/common/ring_effect_controller.h"

#include "engine/render/mesh_renderer.h"

namespace Corvane {

RingEffectCase::RingEffectCase(Object& ring, float size, Gradient gradient)
    : ringMeshRenderer(ring.GetComponent<MeshRenderer>()), targetSize(size), targetGradient(std::move(gradient)) {
    parentObject = ring;
    // A pooled ring still has the look of its last run, so the start state is set before the first
    // Invoke.
    Show(0.0f);
}

void RingEffectCase::Invoke(float /*deltaTime*/) {
    Show(Interpolate(Clamp01(state)));
}

void RingEffectCase::DefaultComplete() {
    parentObject->SetActive(false);
}

void RingEffectCase::Show(float progress) {
    ringMeshRenderer->Properties().SetColor(ShaderProperty::kColor, targetGradient.Evaluate(progress));
    // Halfway to a size of 6 the scale is 3 in x and z, while y stays 1.
    parentObject->GetTransform().SetLocalScale({targetSize * progress, 1.0f, targetSize * progress});
}

TweenHandle RingEffectController::SpawnEffect(Vector3 position, float targetSize, float time, Ease::Type easing) {
    if (!instance) return {};
    return SpawnEffect(position, instance->defaultGradient, targetSize, time, easing);
}

TweenHandle RingEffectController::SpawnEffect(Vector3 position, const Gradient& gradient, float targetSize, float time,
                                              Ease::Type easing) {
    if (!instance) return {};

    Object& ring = *instance->ringEffectPool->GetPooledObject();
    ring.GetTransform().SetPosition(position);
    return MakeTween<RingEffectCase>(ring, targetSize, gradient).SetEasing(easing).StartTween(time);
}

void RingEffectController::OnCreate() {
    instance = this;
    ringEffectPool = std::make_unique<Pool>(ringEffectPrefab);
}

void RingEffectController::OnDestroy() {
    PoolManager::DestroyPool(ringEffectPool.get());
}

}  // namespace Corvane
