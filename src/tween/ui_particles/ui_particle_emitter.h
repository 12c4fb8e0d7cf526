#pragma once

#include "tween/ui_particles/ui_particle.h"

namespace Corvane::UI::Particle {

// What a system and a trail share: late in each frame it moves its particles, and emits new ones at a steady rate.
class UIParticleEmitter : public Component {
public:
    const UIParticleSettings* settings = nullptr;

    // When it stops playing, the particles in flight live on.
    bool IsPlaying() const { return isPlaying; }
    void SetIsPlaying(bool value) { isPlaying = value; }
    // Deactivates the object as soon as no particle is left.
    bool DisableWhenReady() const { return disableWhenReady; }
    void SetDisableWhenReady(bool value) { disableWhenReady = value; }

    // Emits one particle that is already `timeSpend` seconds old.
    virtual void SpawnParticle(float timeSpend) = 0;

    void OnLateFrame() override;

protected:
    // Passes over a particle that is null.
    void Launch(UIParticle* particle, float timeSpend, Vector2 position, Vector2 direction);

    float lastSpawnTime = 0.0f;

private:
    void TickParticles();
    void EmitSteadily();

    std::vector<Ref<UIParticle>> particles;
    bool isPlaying = false;
    bool disableWhenReady = false;
};

}  // namespace Corvane::UI::Particle
