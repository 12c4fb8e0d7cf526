#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/pools/pool.h"
#include "menu/track/exp_star_data.h"
#include "tween/components/bounce.h"
#include "tween/ui_particles/ui_particle_trail.h"

namespace Corvane {

class ExperienceUIController;

// Flies stars into the experience bar's icon when experience arrives while the menu is shown.
class ExperienceStarsManager : public Component {
public:
    static constexpr std::string_view TRAIL_POOL_NAME = "Experience Star Trail";
    static constexpr std::string_view PARTICLE_POOL_NAME = "Experience Star Particle";
    static constexpr int kMostStars = 10;

    const ExperienceStarsFlightData* starsData = nullptr;
    // Both of these have their middle on the icon.
    Ref<RectTransform> starsHolder;
    Ref<RectTransform> particlesParent;
    Ref<Transform> starIconTransform;
    JuicyBounce starIconBounce;

    ObjectTemplate starPrefab;
    ObjectTemplate trailPrefab;     // carries a UIParticleTrail
    ObjectTemplate particlePrefab;  // carries a UIParticle

    void Init(ExperienceUIController& controller);

    // Sends between 1 and 10 stars from a point given in fractions of the screen, and calls back once all have landed.
    void PlayXpGainedAnimation(int starsAmount, Vector2 screenView, SimpleCallback onLanded = {});
    int FlyingCount() const { return static_cast<int>(starsInfo.size()); }

    // For development: these gain that much experience.
    static void Spawn2Stars();
    static void Spawn5Stars();
    static void Spawn10Stars();
    static void Spawn100Stars();
    static void Spawn1000Stars();

    void OnFrame() override;
    void OnDestroy() override;

private:
    void Launch(Vector2 screenPoint);

    Ref<ExperienceUIController> experienceUIController;
    std::unique_ptr<PoolGeneric<UI::Particle::UIParticleTrail>> trailPool;
    std::unique_ptr<PoolGeneric<UI::Particle::UIParticle>> particlePool;
    std::unique_ptr<Pool> starsPool;
    std::vector<ExpStarData> starsInfo;
    SimpleCallback OnComplete;
};

}  // namespace Corvane
