#pragma once

#include <vector>

#include "engine/render/ribbon_renderer.h"
#include "tween/particles/particle_behaviour.h"

namespace Corvane {

// Clears an effect's trails when it is put away, so that they do not stretch to where it is next played.
class TrailParticleBehaviour : public ParticleBehaviour {
public:
    std::vector<Ref<TrailRenderer>> trails;

    void OnParticleActivated() override {}

    void OnParticleDisabled() override {
        for (const Ref<TrailRenderer>& trail : trails) trail->Clear();
    }
};

}  // namespace Corvane
