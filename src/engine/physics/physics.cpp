#include "engine/physics/physics.h"

#include "engine/physics/collider_list.h"
#include "engine/physics/shape_queries.h"

namespace {

bool IsCandidate(const Collider* collider, LayerMask layers) {
    return collider && layers.Has(collider->GetObject().Layer()) && !collider->IsFlat();
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    for (const ColliderList::Entry& entry : ColliderList::Entries()) {
        if (!IsCandidate(entry.collider, layers)) continue;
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
