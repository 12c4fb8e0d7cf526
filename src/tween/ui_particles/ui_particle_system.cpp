/*
 * Adds a particle pool, timed bursts, a start delay and a spawn shape to the steady emission of
 * the base class. Init builds the pool and the burst records once, and until then SpawnParticle
 * does nothing. Steady emission and bursts both spawn through that method.
 */
#include "tween/ui_particles/ui_particle_system.h"

#include <algorithm>

#include "engine/scene/game_time.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"

namespace Corvane::UI::Particle {
namespace {

constexpr float kPoolHeadroom = 1.2f;

}  // namespace

void UIParticleSystem::Init() {
    if (!settings || particlesPool) return;

    for (const UIParticleSettings::BurstSettings& burst : settings->bursts) {
        // The delay counts from Init, whether or not the system is playing, and a burst with zero
        // loops starts out inactive.
        burstsData.push_back({burst.loopsCount != 0, burst, 0, Time::Now() + burst.delay});
    }

    const int poolSize = EstimatePoolSize();
    Log::Info("{0}", poolSize);
    particlesPool.emplace(settings->uiParticlePrefab, std::max(poolSize, 1), &GetTransform());
    // A last spawn time in the future holds back steady emission until the delay has passed.
    lastSpawnTime = Time::Now() + settings->startDelay;
}

int UIParticleSystem::EstimatePoolSize() const {
    const float longestLife = settings->lifetime.Max();
    int size = 0;
    if (settings->emissionPerSecond >= 1) {
        // A longest life of 2 seconds at 8 a second gives 16, and with headroom 19.2, rounded up
        // to 20.
        size = CeilToInt(longestLife * static_cast<float>(settings->emissionPerSecond) * kPoolHeadroom);
    }

    for (const UIParticleSettings::BurstSettings& burst : settings->bursts) {
        // Without an interval there is no bound to work out; the pool grows when it has to.
        const int overlapping =
            burst.interval > 0.0f ? CeilToInt(longestLife / burst.interval) : std::max(burst.loopsCount, 1);
        // Counts the firings whose particles can be alive together: with a life of 2 and an
        // interval of 0.5 that is 4, so 5 particles in 3 loops need 15, and in endless loops 20.
        size += burst.count * (burst.loopsCount >= 0 ? std::min(burst.loopsCount, overlapping) : overlapping);
    }
    return size;
}

void UIParticleSystem::OnEnable() {
    if (!settings || !settings->playOnAwake) return;
    SetIsPlaying(true);
    // Otherwise the base class would deactivate the object while it is still empty during the
    // start delay.
    SetDisableWhenReady(false);
    lastSpawnTime = Time::Now() + settings->startDelay;
}

void UIParticleSystem::OnLateFrame() {
    UIParticleEmitter::OnLateFrame();
    if (IsPlaying()) FireBursts();
}

void UIParticleSystem::FireBursts() {
    for (BurstData& burst : burstsData) {
        // A finished burst ends those after it too, so the longest-running one belongs first.
        if (!burst.isActive) return;
        if (burst.timeToSpawn > Time::Now()) continue;

        const UIParticleSettings::BurstSettings& burstSettings = burst.burstSettings;
        // Each particle is as old as the firing is late: due at 3.00 and fired at 3.02, it starts
        // 0.02 old.
        for (int i = 0; i < burstSettings.count; ++i) SpawnParticle(Time::Now() - burst.timeToSpawn);
        ++burst.counter;
        burst.isActive = burstSettings.loopsCount < 0 || burst.counter < burstSettings.loopsCount;
        // Counts from the due time and not from now, so lateness does not add up. A burst fires at
        // most once a frame, and missed firings follow on the next frames.
        burst.timeToSpawn += burstSettings.interval;
    }
}

void UIParticleSystem::SpawnParticle(float timeSpend) {
    if (particlesPool) Launch(particlesPool->GetComponent(), timeSpend, DrawOffset(), Vector2(kUp));
}

Vector2 UIParticleSystem::DrawOffset() const {
    // The offset is measured from the centre, so a width of 200 gives x from -100 to 100.
    const Vector2 half = settings->rectSize / 2.0f;
    switch (settings->shape) {
        case UIParticleSettings::Shape::Circle: return Random::InsideUnitCircle() * settings->circleRadius;
        case UIParticleSettings::Shape::Rect: return {Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)};
        default: return Vector2(0.0f);
    }
}

}  // namespace Corvane::UI::Particle
