#pragma once

#include "engine/physics/collider.h"
#include "engine/storage/record.h"

namespace Corvane::Brakkan {

// The measures of a capsule collider, as data.
struct CapsuleSize {
    Vector3 center = kZero;
    float radius = 0.5f;
    float height = 2.0f;

    FIELDS(center, radius, height)

    void Apply(CapsuleCollider& collider) const {
        collider.SetCenter(center);
        collider.SetRadius(radius);
        collider.SetHeight(height);
    }
};

}  // namespace Corvane::Brakkan
