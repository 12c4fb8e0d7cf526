#pragma once

#include "engine/scene/object.h"
#include "engine/scene/object_template.h"

class MeshRenderer;

namespace Corvane::Brakkan {

// A thundercloud that sinks until it is just over the ground, and strikes whoever is under it until it blows over. It
// gathers on its way down, so that a storm still high in the sky, near the camera, does not hide the room.
class StormAbility : public Component {
public:
    float duration = 5.0f;        // seconds, the fall included
    float fallSpeed = 10.0f;      // units a second
    float damageInterval = 0.5f;  // seconds; one timer serves all enemies
    float Damage = 0.0f;
    ObjectTemplate impactEffect;
    Ref<Object> landedLook;   // hidden until then
    Ref<MeshRenderer> cloud;  // clear where it starts, and whole when it lands

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;

private:
    void Land(Vector3 groundPoint);

    void Gather() const;

    bool hasImpactedGround = false;
    float startHeight = 0.0f;
    float nextDamageTime = 0.0f;
};

}  // namespace Corvane::Brakkan
