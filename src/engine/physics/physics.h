#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

// Questions about the enabled colliders, triggers included, where their transforms put them at this moment.
class Physics {
public:
    // The nearest hit. A collider that the ray starts in is passed by; a direction of no length hits nothing.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                             LayerMask layers = LayerMask::All());

    // Every collider that the sphere touches, in the order they were enabled.
    static std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask layers = LayerMask::All());
};
