#pragma once

#include <functional>

#include "engine/scene/maths.h"
#include "tween/particles/particle_case.h"

namespace Corvane::Brakkan {

class BaseEnemyBehavior;

// An explosion of a grenade or a walking bomb, which hurts friend and foe alike.
struct Blast {
    Vector3 center = kZero;  // the radius counts from here
    Vector3 origin = kZero;  // bodies are thrown away from here
    float radius = 0.0f;
    std::function<float()> damage;  // asked once for each victim
    const BaseEnemyBehavior* spared = nullptr;

    void HurtAllInReach() const;

    // What is seen of one: the fireball, and the mark that it leaves on the ground.
    static ParticleCase PlayFireball(Vector3 position);
    static ParticleCase PlayScorchMark(Vector3 position, float size);
};

}  // namespace Corvane::Brakkan
