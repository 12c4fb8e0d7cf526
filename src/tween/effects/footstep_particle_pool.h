#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

class ParticleSystem;

// The puffs under a walking character's feet. A scene has one pool, which grows when it runs dry.
class FootstepParticlePool : public Component {
public:
    static inline Ref<FootstepParticlePool> Instance;  // the one created last

    ObjectTemplate footstepPrefab;  // carries a ParticleSystem
    int initialSize = 10;

    // Plays a puff there, and takes it back when its duration is over.
    ParticleSystem* GetParticle(Vector3 position);

    void OnCreate() override;

private:
    void AddCopy();
    void Return(ParticleSystem& particle);

    std::deque<Ref<ParticleSystem>> pool;
};
