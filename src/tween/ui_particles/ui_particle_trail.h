#pragma once

#include "core/pools/pool.h"
#include "tween/ui_particles/ui_particle_emitter.h"

namespace Corvane::UI::Particle {

// Leaves particles behind a moving rectangle. Its owner calls SetPool and Init, sets it playing and moves it each
// frame; at the end it stops it and sets DisableWhenReady.
class UIParticleTrail : public UIParticleEmitter {
public:
    Ref<RectTransform> targetRect;

    void SetPool(Ref<PoolGeneric<UIParticle>> pool) { particlePool = pool; }
    void Init();

    Vector2 AnchoredPos() const { return targetRect->AnchoredPosition(); }
    void SetAnchoredPos(Vector2 position) const { targetRect->SetAnchoredPosition(position); }
    // The direction in which particles leave, before the settings' angle turns it.
    Vector3 NormalizedVelocity() const { return normalizedVelocity; }
    void SetNormalizedVelocity(Vector3 direction) { normalizedVelocity = direction; }

    void SpawnParticle(float timeSpend) override;
    void OnCreate() override;

private:
    Ref<PoolGeneric<UIParticle>> particlePool;
    Vector3 normalizedVelocity = kZero;
};

}  // namespace Corvane::UI::Particle
