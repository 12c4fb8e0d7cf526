#pragma once

#include "engine/scene/object.h"
#include "engine/scene/object_template.h"

namespace Corvane::Brakkan {

// A thundercloud that sinks until it is just over the ground, and strikes whoever is under it until it blows over.
class StormAbility : public Component {
public:
    float duration = 5.0f;        // seconds, the fall included
    float fallSpeed = 10.0f;      // units a second
    float damageInterval = 0.5f;  // seconds; one timer serves all enemies
    float Damage = 0.0f;
    ObjectTemplate impactEffect;
    Ref<Object> landedLook;  // hidden until then

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;

private:
    void Land(Vector3 groundPoint);

    bool hasImpactedGround = false;
    float nextDamageTime = 0.0f;
};

}  // namespace Corvane::Brakkan
