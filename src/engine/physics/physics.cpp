#include "engine/physics/physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider_list.h"
#include "engine/physics/shape_queries.h"

namespace {

bool IsCandidate(const Collider& collider, LayerMask layers) {
    return layers.Has(collider.GetObject().Layer()) && !collider.IsFlat();
}

using Lanes = ColliderList::Boxes::Lanes;
using LaneMarks = ColliderList::Boxes::LaneMarks;

// As std::min and std::max, lane by lane.
Lanes LaneMin(Lanes a, Lanes b) {
    return b < a ? b : a;
}

Lanes LaneMax(Lanes a, Lanes b) {
    return a < b ? b : a;
}

// Whether any of the lanes is marked.
bool IsAnyMarked(LaneMarks marks) {
    std::array<std::uint64_t, 2> halves{};
    std::memcpy(halves.data(), &marks, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// Where a ray enters boxes, if it meets them within `maxDistance`. It is a cheap test, and a little generous, that
// spares most colliders the exact one and says which to try first. It takes four boxes at a time.
class BoxEntering {
public:
    struct Entered {
        LaneMarks marks;  // of the boxes that the ray enters
        Lanes distance;   // how far along it enters them
    };

    BoxEntering(Vector3 rayOrigin, Vector3 unit, float maxDistance) : origin(rayOrigin), reach(maxDistance) {
        // Along an axis that the ray keeps to, the distances to the box's sides are infinite and of opposite signs
        // from within the box, and of the same sign from outside it, which passes or fails it as it should. From a
        // start on a side they are not a number, which passes it: the test is generous there.
        for (int axis = 0; axis < 3; ++axis) {
            inverse[axis] = unit[axis] == 0.0f ? std::copysign(kEndless, unit[axis]) : 1.0f / unit[axis];
        }
    }

    Entered operator()(const ColliderList::Boxes::Group& boxes) const {
        // A comparison with NaN is false, so no empty place is marked.
        const LaneMarks isThere = boxes.min[0] <= kEndless;
        Lanes enter{};
        Lanes leave = enter + reach;
        for (int axis = 0; axis < 3; ++axis) {
            const Lanes first = (boxes.min[axis] - kMargin - origin[axis]) * inverse[axis];
            const Lanes second = (boxes.max[axis] + kMargin - origin[axis]) * inverse[axis];
            enter = LaneMax(enter, LaneMin(first, second));
            leave = LaneMin(leave, LaneMax(first, second));
        }
        return {isThere & (enter <= leave), enter};
    }

private:
    static constexpr float kMargin = 1e-3f;  // units, beyond the box on every side
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    Vector3 origin;
    Vector3 inverse{};
    float reach;
};

// Whether box `index` was marked by ColliderList::Boxes::Meeting.
bool IsMarked(const std::vector<ColliderList::Boxes::LaneMarks>& marks, std::size_t index) {
    return marks[index / ColliderList::Boxes::kLanes][index % ColliderList::Boxes::kLanes] != 0;
}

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
    const std::vector<ColliderList::Boxes::Group>& groups = ColliderList::CurrentBoxes().Groups();
    const BoxEntering entering(origin, Normalized(direction), maxDistance);
    for (std::size_t group = 0; group < groups.size(); ++group) {
        const BoxEntering::Entered entered = entering(groups[group]);
        if (!IsAnyMarked(entered.marks)) continue;
        for (std::size_t lane = 0; lane < ColliderList::Boxes::kLanes; ++lane) {
            const std::size_t i = group * ColliderList::Boxes::kLanes + lane;
            if (entered.marks[lane] && entries[i].collider && IsCandidate(*entries[i].collider, layers)) {
                candidates.push_back({entered.distance[lane], i});
            }
        }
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
    const std::vector<ColliderList::Entry>& entries = ColliderList::Entries();
    const std::vector<ColliderList::Boxes::LaneMarks>& near = ColliderList::CurrentBoxes().Meeting(reach);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ColliderList::Entry& entry = entries[i];
        if (!IsMarked(near, i) || !entry.collider || !IsCandidate(*entry.collider, layers)) continue;
        const WorldShape& shape = entry.collider->Shape();
        if (!shape.IsEmpty() && ShapeQueries::Overlap(sphere, shape)) touched.emplace_back(entry.collider);
    }
    return touched;
}
