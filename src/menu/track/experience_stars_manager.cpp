/*
 * Launches pooled stars towards the experience icon and reports their landings.
 * PlayXpGainedAnimation adds flights to starsInfo, OnFrame advances them, and every landing
 * bounces the icon and notifies the ExperienceUIController; the last one runs the stored callback.
 * Init has to come first, since it creates the pools that Launch draws from.
 */
#include "menu/track/experience_stars_manager.h"

#include "engine/scene/random.h"
#include "engine/scene/screen.h"
#include "menu/track/experience_ui_controller.h"
#include "run/experience/experience_controller.h"

namespace Corvane {

using UI::Particle::UIParticle;
using UI::Particle::UIParticleTrail;

namespace {

constexpr float kScatter = 25.0f;  // pixels

}  // namespace

void ExperienceStarsManager::Init(ExperienceUIController& controller) {
    experienceUIController = controller;
    starIconBounce.Init(starIconTransform);
    trailPool =
        std::make_unique<PoolGeneric<UIParticleTrail>>(trailPrefab, std::string(TRAIL_POOL_NAME), particlesParent);
    particlePool =
        std::make_unique<PoolGeneric<UIParticle>>(particlePrefab, std::string(PARTICLE_POOL_NAME), particlesParent);
    starsPool = std::make_unique<Pool>(starPrefab, starsHolder);
}

void ExperienceStarsManager::OnDestroy() {
    if (trailPool) PoolManager::DestroyPool(trailPool.get());
    if (particlePool) PoolManager::DestroyPool(particlePool.get());
}

void ExperienceStarsManager::PlayXpGainedAnimation(int starsAmount, Vector2 screenView, SimpleCallback onLanded) {
    OnComplete = std::move(onLanded);
    const Vector2 screenPoint = screenView * Vector2(Screen::Size());
    // A request for 0 still sends one star, because the callback only runs on a landing; a request
    // for 100 sends ten.
    for (int i = 0; i < Clamp(starsAmount, 1, kMostStars); ++i) {
        Launch(screenPoint + Vector2{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)});
    }
}

void ExperienceStarsManager::Launch(Vector2 screenPoint) {
    RectTransform& star = RectOf(*starsPool->GetPooledObject());
    // The position is set before the ExpStarData is made, since its constructor reads the flight's
    // start from the star. The trail likewise gets its particle pool before that constructor
    // starts it.
    star.SetPosition({screenPoint, 0.0f});
    UIParticleTrail& trail = *trailPool->GetPooledComponent();
    trail.SetPool(particlePool.get());
    starsInfo.emplace_back(star, trail, *starsData);
}

void ExperienceStarsManager::OnFrame() {
    // The predicate has side effects, and erase_if applies it exactly once to each star.
    const std::size_t landed = std::erase_if(starsInfo, [](ExpStarData& star) { return star.Update(); });
    for (std::size_t i = 0; i < landed; ++i) {
        starIconBounce.Bounce();
        experienceUIController->OnStarHitted();
    }
    // Without the check on landed, this would run on every idle frame. The exchange empties
    // OnComplete before the call, so a callback that starts another flight can store a new one.
    if (landed > 0 && starsInfo.empty()) std::exchange(OnComplete, {})();
}

void ExperienceStarsManager::Spawn2Stars() {
    ExperienceController::GainExperience(2);
}

void ExperienceStarsManager::Spawn5Stars() {
    ExperienceController::GainExperience(5);
}

void ExperienceStarsManager::Spawn10Stars() {
    ExperienceController::GainExperience(10);
}

void ExperienceStarsManager::Spawn100Stars() {
    ExperienceController::GainExperience(100);
}

void ExperienceStarsManager::Spawn1000Stars() {
    ExperienceController::GainExperience(1000);
}

}  // namespace Corvane
