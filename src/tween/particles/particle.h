#pragma once

#include <memory>
#include <string>

#include "core/pools/pool.h"
#include "tween/particles/particle_case.h"

namespace Corvane {

// An effect that can be played by name: its template and the pool of its instances.
class Particle {
public:
    Particle(std::string name, ObjectTemplate prefab);

    const std::string& ParticleName() const { return particleName; }
    const ObjectTemplate& ParticlePrefab() const { return particlePrefab; }
    // Whether the template carries a ParticleBehaviour.
    bool SpecialBehaviour() const { return specialBehaviour; }
    // Null before Init and after Destroy.
    Pool* ParticlePool() const { return particlePool.get(); }

    void Init();
    // Destroys the pool with its instances.
    void Destroy();
    ParticleCase Play(float delay = 0.0f);

private:
    bool Validate() const;

    std::string particleName;
    ObjectTemplate particlePrefab;
    bool specialBehaviour = false;
    std::unique_ptr<Pool> particlePool;
};

}  // namespace Corvane
