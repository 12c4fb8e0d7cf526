#include "engine/physics/physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/physics/collider_list.h"
#include "engine/physics/shape_queries.h"

namespace {

bool IsCandidate(const Collider& collider, LayerMask layers) {
    return layers.Has(collider.GetObject().Layer()) && !collider.IsFlat();
}

// Where a ray enters boxes, if it meets them within `maxDistance`. It is a cheap test, and a little generous, that
// spares most colliders the exact one and says which to try first.
class BoxEntering {
public:
    BoxEntering(Vector3 rayOrigin, Vector3 unit, float maxDistance) : origin(rayOrigin), reach(maxDistance) {
        for (int axis = 0; axis < 3; ++axis) {
            isAlong[axis] = std::abs(unit[axis]) < 1e-9f;
            inverse[axis] = isAlong[axis] ? 0.0f : 1.0f / unit[axis];
        }
        const Vector3 end = origin + unit * maxDistance;
        if (IsFinite(end)) span = Bounds{glm::min(origin, end) - kMargin, glm::max(origin, end) + kMargin};
    }

    std::optional<float> operator()(const Bounds& box) const {
        // Most boxes are nowhere near the ray's own, and that is the cheapest to tell.
        if (span && !span->Intersects(box)) return std::nullopt;
        float enter = 0.0f;
        float leave = reach;
        for (int axis = 0; axis < 3; ++axis) {
            const float low = box.min[axis] - kMargin;
            const float high = box.max[axis] + kMargin;
            if (isAlong[axis]) {
                if (origin[axis] < low || origin[axis] > high) return std::nullopt;
                continue;
            }
            const float first = (low - origin[axis]) * inverse[axis];
            const float second = (high - origin[axis]) * inverse[axis];
            enter = std::max(enter, std::min(first, second));
            leave = std::min(leave, std::max(first, second));
            if (enter > leave) return std::nullopt;
        }
        return enter;
    }

private:
    static constexpr float kMargin = 1e-3f;  // units, beyond the box on every side

    Vector3 origin;
    std::optional<Bounds> span;  // around the whole ray, where it ends
    Vector3 inverse{};
    std::array<bool, 3> isAlong{};
    float reach;
};

}  // namespace

// The exact test is the costly part, so the colliders are tried in the order the ray enters their boxes, and those
// that it enters beyond the nearest hit are never tried. Of equally near hits, the collider enabled first is taken.
std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers) {
    struct Candidate {
        float enter;
        std::size_t index;  // in the list
        auto operator<=>(const Candidate&) const = default;
    };
    thread_local std::vector<Candidate> candidates;  // kept, so that a ray does not allocate
    candidates.clear();

    std::vector<ColliderList::Entry>& entries = ColliderList::Entries();
    const BoxEntering entering(origin, Normalized(direction), maxDistance);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].collider) continue;
        const std::optional<float> enter = entering(ColliderList::BoxOf(entries[i]));
        if (enter && IsCandidate(*entries[i].collider, layers)) candidates.push_back({*enter, i});
    }
    std::ranges::sort(candidates);

    std::optional<RaycastHit> nearest;
    std::size_t nearestIndex = 0;
    for (const auto [enter, index] : candidates) {
        if (nearest && enter > nearest->distance) break;
        const std::optional<RaycastHit> hit = entries[index].collider->Raycast({origin, direction}, maxDistance);
        if (!hit) continue;
        const bool isNearer = !nearest || hit->distance < nearest->distance ||
                              (hit->distance == nearest->distance && index < nearestIndex);
        if (isNearer) {
            nearest = hit;
            nearestIndex = index;
        }
    }
    return nearest;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, LayerMask layers) {
    std::vector<Ref<Collider>> touched;
    if (radius < 0.0f || !IsFinite(center + radius)) return touched;

    const WorldShape sphere = WorldShape::Sphere(center, radius);
    const Bounds reach = sphere.GetBounds();
    for (ColliderList::Entry& entry : ColliderList::Entries()) {
        if (!entry.collider || !ColliderList::BoxOf(entry).Intersects(reach)) continue;
        if (!IsCandidate(*entry.collider, layers)) continue;
        const WorldShape& shape = entry.collider->Shape();
        if (!shape.IsEmpty() && ShapeQueries::Overlap(sphere, shape)) touched.emplace_back(entry.collider);
    }
    return touched;
}
