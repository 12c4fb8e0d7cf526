#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/object_template.h"

class Rigidbody;

namespace Corvane::Brakkan {

// A projectile that needs no gun and no pool: it drives its own Rigidbody forward, and is gone once it touches an enemy
// or after a few seconds. It does no damage.
class ProjectileMover : public Component {
public:
    float speed = 15.0f;     // units a second
    float hitOffset = 0.0f;  // how far off the enemy's surface the hit effect appears
    bool UseFirePointRotation = false;
    Vector3 rotationOffset = kZero;
    ObjectTemplate hit;  // both are optional effects
    ObjectTemplate flash;
    std::vector<Ref<Object>> Detached;  // children that stay behind, such as trails

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Rigidbody> body;
};

}  // namespace Corvane::Brakkan
