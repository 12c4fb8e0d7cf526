#pragma once

#include "engine/scene/component.h"

namespace Corvane {

// Put one beside an effect's particle system to hear when the effect is started and when it is put away.
class ParticleBehaviour : public Component {
public:
    virtual void OnParticleActivated() = 0;
    virtual void OnParticleDisabled() = 0;
};

}  // namespace Corvane
