#pragma once

#include <optional>

#include "core/pools/runtime_generic_pool.h"
#include "tween/ui_particles/ui_particle_emitter.h"

namespace Corvane::UI::Particle {

// Emits from a point, a circle or a rectangle around its own interface object, steadily and in bursts. Its settings are
// linked before it is created.
class UIParticleSystem : public UIParticleEmitter {
public:
    void Init();
    void SpawnParticle(float timeSpend) override;

    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnLateFrame() override;

private:
    struct BurstData {
        bool isActive;
        UIParticleSettings::BurstSettings burstSettings;
        int counter;  // firings so far
        float timeToSpawn;
    };

    int EstimatePoolSize() const;
    Vector2 DrawOffset() const;
    void FireBursts();

    std::optional<RuntimeGenericPool<UIParticle>> particlesPool;
    std::vector<BurstData> burstsData;
};

}  // namespace Corvane::UI::Particle
