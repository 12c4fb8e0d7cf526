#pragma once

#include <string_view>
#include <vector>

#include "core/utilities/string_hash.h"
#include "tween/particles/particle.h"

namespace Corvane {

// Plays short-lived effects by name, from pools, and takes them back when they are over. A scene has one; what is
// registered lasts as long as it does. An effect's key is the StringHash of its name.
class ParticlesController : public Component {
public:
    std::vector<std::shared_ptr<Particle>> particles;  // registered by Init

    void Init();
    void OnDestroy() override;

    // These give the key, or -1 with an error.
    static int RegisterParticle(const std::shared_ptr<Particle>& particle);
    static int RegisterParticle(std::string particleName, ObjectTemplate particlePrefab);

    static bool HasParticle(std::string_view particleName) { return HasParticle(StringHash(particleName)); }
    static bool HasParticle(int particleHash);

    // These give an empty case, with an error, when there is nothing to play.
    static ParticleCase PlayParticle(std::string_view particleName, float delay = 0.0f);
    static ParticleCase PlayParticle(int particleHash, float delay = 0.0f);
    static ParticleCase PlayParticle(Particle* particle, float delay = 0.0f);
    // A system that the caller owns. It is deactivated when it is over, and stays under its parent.
    static ParticleCase PlayParticle(ParticleSystem* particleSystem, float delay = 0.0f);

private:
    static ParticleCase Activate(ParticleSystem* particleSystem, float delay, bool resetParent);
    static Routine CheckForever();
    static void CheckActiveParticles();
    static void CheckFadingParticles();
};

inline ParticleCase PlayCase(ParticleSystem* particleSystem, float delay = 0.0f) {
    return ParticlesController::PlayParticle(particleSystem, delay);
}

}  // namespace Corvane
