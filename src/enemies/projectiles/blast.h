#pragma once

#include <functional>

#include "engine/scene/maths.h"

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
};

}  // namespace Corvane::Brakkan
