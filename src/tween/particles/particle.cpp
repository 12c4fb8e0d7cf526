/*
 * Ties a named effect to a pool of its instances, which the first Init that finds both a name and
 * a template creates, and leaves the playing itself to ParticlesController.
 */
#include "tween/particles/particle.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "tween/particles/particles_controller.h"

namespace Corvane {

Particle::Particle(std::string name, ObjectTemplate prefab)
    : particleName(std::move(name)), particlePrefab(std::move(prefab)) {
    // The result is dropped: a bad effect is still built, with the error logged, and Init tests it
    // again before it makes a pool.
    Validate();
}

bool Particle::Validate() const {
    if (particleName.empty()) {
        Log::Error("[Particles]: Particle name can't be empty!");
        return false;
    }
    if (!particlePrefab) {
        Log::Error("[Particles]: Prefab isn't linked for {0} particle", particleName);
        return false;
    }
    return true;
}

void Particle::Init() {
    // A pool that exists is kept, so Init may be called before every play.
    if (!Validate() || particlePool) return;
    particlePool = std::make_unique<Pool>(particlePrefab, "Particle_" + particleName);

    const Object& prototype = particlePrefab.Prototype();
    specialBehaviour = prototype.GetComponent<ParticleBehaviour>() != nullptr;
    if (!prototype.GetComponent<ParticleSystem>()) {
        Log::Error("[Particles]: Particle ({0}) prefab doesn't contain a ParticleSystem component!", particleName);
    }
}

void Particle::Destroy() {
    if (particlePool) PoolManager::DestroyPool(particlePool.get());
    particlePool.reset();
}

ParticleCase Particle::Play(float delay) {
    return ParticlesController::PlayParticle(this, delay);
}

}  // namespace Corvane
