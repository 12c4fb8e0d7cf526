/*
 * Late in each frame, moves the live particles, drops the finished ones and then emits new ones if
 * playing. Derived classes implement SpawnParticle and use Launch to start a particle and have it
 * tracked.
 */
#include "tween/ui_particles/ui_particle_emitter.h"

#include "engine/scene/game_time.h"

namespace Corvane::UI::Particle {

void UIParticleEmitter::OnLateFrame() {
    TickParticles();
    if (particles.empty() && disableWhenReady) SetActive(false);

    if (isPlaying) {
        EmitSteadily();
    } else {
        // Keeps the clock current while stopped, so that playing again does not emit a backlog.
        lastSpawnTime = Time::Now();
    }
}

void UIParticleEmitter::Launch(UIParticle* particle, float timeSpend, Vector2 position, Vector2 direction) {
    if (!particle) return;
    particle->Init(*settings, timeSpend, position, direction);
    particles.emplace_back(particle);
}

void UIParticleEmitter::TickParticles() {
    std::erase_if(particles, [](UIParticle* particle) {
        if (!particle) return true;
        const bool isOver = particle->Tick();
        if (isOver) particle->SetIsActive(false);
        return isOver;
    });
}

// Those that a long frame missed are all emitted, each as old as it would be by now.
void UIParticleEmitter::EmitSteadily() {
    if (!settings || settings->emissionPerSecond < 1) return;
    const float spawnRate = 1.0f / static_cast<float>(settings->emissionPerSecond);

    float elapsed = Time::Now() - lastSpawnTime;
    // Also holds during a start delay, when the last spawn time lies ahead and elapsed is
    // negative.
    if (elapsed < spawnRate) return;
    // At 10 a second and 0.25 elapsed, this emits particles aged 0.15 and 0.05, and the remaining
    // 0.05 carries over.
    while (elapsed >= spawnRate) {
        elapsed -= spawnRate;
        SpawnParticle(elapsed);
    }
    lastSpawnTime = Time::Now() - elapsed;
}

}  // namespace Corvane::UI::Particle
