#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider_list.h"
#include "engine/physics/shape_queries.h"

namespace {

bool IsCandidate(const Collider* collider, LayerMask layers) {
    return collider && layers.Has(collider->GetObject().Layer()) && !collider->IsFlat();
}

// Whether a ray could meet the box within `maxDistance`. It is a cheap test, and a little generous, that spares most
// colliders the exact one.
bool MayReach(Vector3 origin, Vector3 direction, float maxDistance, const Bounds& box) {
    constexpr float kMargin = 1e-3f;  // units, beyond the box on every side
    float enter = 0.0f;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - kMargin;
        const float high = box.max[axis] + kMargin;
        if (std::abs(direction[axis]) < 1e-9f) {
            if (origin[axis] < low || origin[axis] > high) return false;
            continue;
        }
        const float first = (low - origin[axis]) / direction[axis];
        const float second = (high - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    const Vector3 unit = Normalized(direction);
    for (const ColliderList::Entry& entry : ColliderList::Entries()) {
        const float reach = nearest ? nearest->distance : maxDistance;
        if (!IsCandidate(entry.collider, layers)) continue;
        if (!MayReach(origin, unit, reach, entry.collider->GetBounds())) continue;
        const std::optional<RaycastHit> hit = entry.collider->Raycast({origin, direction}, maxDistance);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, LayerMask layers) {
    std::vector<Ref<Collider>> touched;
    if (radius < 0.0f || !IsFinite(center + radius)) return touched;

    const WorldShape sphere = WorldShape::Sphere(center, radius);
    const Bounds reach = sphere.GetBounds();
    for (const ColliderList::Entry& entry : ColliderList::Entries()) {
        if (!IsCandidate(entry.collider, layers) || !entry.collider->GetBounds().Intersects(reach)) continue;
        const WorldShape& shape = entry.collider->Shape();
        if (!shape.IsEmpty() && ShapeQueries::Overlap(sphere, shape)) touched.emplace_back(entry.collider);
    }
    return touched;
}
