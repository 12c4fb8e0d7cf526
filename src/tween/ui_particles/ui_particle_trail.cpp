/*
 * Launches pooled particles from where the target rectangle is at that moment, along
 * normalizedVelocity; as long as no pool is set, a spawn does nothing.
 */
#include "tween/ui_particles/ui_particle_trail.h"

#include "engine/scene/game_time.h"

namespace Corvane::UI::Particle {

void UIParticleTrail::OnCreate() {
    lastSpawnTime = Time::Now();
}

void UIParticleTrail::Init() {
    SetDisableWhenReady(false);
    lastSpawnTime = Time::Now();
}

void UIParticleTrail::SpawnParticle(float timeSpend) {
    if (particlePool) Launch(particlePool->GetPooledComponent(), timeSpend, AnchoredPos(), Vector2(normalizedVelocity));
}

}  // namespace Corvane::UI::Particle
