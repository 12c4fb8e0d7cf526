#include "engine/physics/shape_queries.h"

#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/bullet_shape.h"

namespace {

std::optional<ShapeHit> SweepFromApart(const WorldShape& moving, Vector3 motion, const WorldShape& still) {
    const BulletShape movingShape(moving);
    const BulletShape stillShape(still);
    btVoronoiSimplexSolver simplexSolver;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btContinuousConvexCollision cast(movingShape.Get(), stillShape.Get(), &simplexSolver, &depthSolver);

    btConvexCast::CastResult result;
    const btTransform end = ToBullet(moving.center + motion, moving.rotation);
    if (!cast.calcTimeOfImpact(PoseOf(moving), end, PoseOf(still), PoseOf(still), result)) return std::nullopt;
    return ShapeHit{result.m_fraction, Normalized(FromBullet(result.m_normal))};
}

// A box that is not turned.
std::optional<ShapeHit> CastLineAtBox(Vector3 from, Vector3 to, const Bounds& box) {
    btScalar fraction = 1.0f;
    btVector3 inward(0.0f, 0.0f, 0.0f);
    if (!btRayAabb(ToBullet(from), ToBullet(to), ToBullet(box.min), ToBullet(box.max), fraction, inward)) {
        return std::nullopt;
    }
    return ShapeHit{fraction, -FromBullet(inward)};
}

// The nearest point of a sphere's or capsule's core, in its own space: a line along y from -halfLength to halfLength.
Vector3 NearestOnCore(Vector3 point, float halfLength) {
    return {0.0f, std::clamp(point.y, -halfLength, halfLength), 0.0f};
}

// How far along the ray it first meets the sphere, if it does.
std::optional<float> EnterSphere(Vector3 origin, Vector3 unit, Vector3 center, float radius) {
    const Vector3 away = origin - center;
    const float ahead = glm::dot(unit, away);
    const float square = ahead * ahead - (glm::dot(away, away) - radius * radius);
    if (square < 0.0f) return std::nullopt;
    const float distance = -ahead - std::sqrt(square);
    return distance >= 0.0f ? std::optional(distance) : std::nullopt;
}

// A line that starts outside a capsule, in the capsule's own space, where it is a line along y grown by its radius:
// the first of where it meets the side and where it meets the two balls at the ends. A sphere is a capsule of no
// length.
std::optional<ShapeHit> CastLineAtCapsule(Vector3 from, Vector3 to, float halfLength, float radius) {
    const float length = glm::distance(from, to);
    if (length <= 0.0f) return std::nullopt;
    const Vector3 unit = (to - from) / length;
    float nearest = length;
    bool isHit = false;
    const auto take = [&](std::optional<float> distance) {
        if (distance && *distance <= nearest) {
            nearest = *distance;
            isHit = true;
        }
    };

    // The side, as seen from above.
    const float flat = unit.x * unit.x + unit.z * unit.z;
    if (halfLength > 0.0f && flat > 0.0f) {
        const float ahead = from.x * unit.x + from.z * unit.z;
        const float square = ahead * ahead - flat * (from.x * from.x + from.z * from.z - radius * radius);
        if (square >= 0.0f) {
            const float distance = (-ahead - std::sqrt(square)) / flat;
            if (distance >= 0.0f && std::abs(from.y + unit.y * distance) <= halfLength) take(distance);
        }
    }
    take(EnterSphere(from, unit, {0.0f, halfLength, 0.0f}, radius));
    if (halfLength > 0.0f) take(EnterSphere(from, unit, {0.0f, -halfLength, 0.0f}, radius));
    if (!isHit) return std::nullopt;

    const Vector3 point = from + unit * nearest;
    return ShapeHit{nearest / length, Normalized(point - NearestOnCore(point, halfLength))};
}

}  // namespace

bool ShapeQueries::Overlap(const WorldShape& a, const WorldShape& b) {
    const BulletShape first(a);
    const BulletShape second(b);
    btGjkEpaSolver2::sResults result{};
    const btVector3 guess = ToBullet(a.center - b.center);
    if (!btGjkEpaSolver2::Distance(first.Get(), PoseOf(a), second.Get(), PoseOf(b), guess, result)) {
        return result.status == btGjkEpaSolver2::sResults::Penetrating;
    }
    // That was the distance between the cores; the library calls the rest of a shape its margin.
    return result.distance <= first.Get()->getMargin() + second.Get()->getMargin();
}

std::optional<ShapeHit> ShapeQueries::Sweep(const WorldShape& moving, Vector3 motion, const WorldShape& still) {
    if (Overlap(moving, still)) return ShapeHit{0.0f, -Normalized(motion)};
    return SweepFromApart(moving, motion, still);
}

std::optional<ShapeHit> ShapeQueries::CastLine(Vector3 from, Vector3 to, const WorldShape& shape) {
    const Quaternion toLocal = glm::conjugate(shape.rotation);
    const Vector3 localFrom = toLocal * (from - shape.center);
    const Vector3 localTo = toLocal * (to - shape.center);
    std::optional<ShapeHit> hit;
    if (shape.kind == WorldShape::Kind::Box) {
        hit = CastLineAtBox(localFrom, localTo, {-shape.halfCore, shape.halfCore});
        const bool startsInside = hit && hit->normal == kZero;
        if (startsInside) return std::nullopt;
    } else {
        const float halfLength = shape.halfCore.y;
        const bool startsInside = glm::distance(localFrom, NearestOnCore(localFrom, halfLength)) <= shape.radius;
        if (startsInside) return std::nullopt;
        hit = CastLineAtCapsule(localFrom, localTo, halfLength, shape.radius);
    }
    if (hit) hit->normal = shape.rotation * hit->normal;
    return hit;
}

Vector3 ShapeQueries::ClosestPoint(const WorldShape& shape, Vector3 point) {
    if (Overlap(WorldShape::Sphere(point, 0.0f), shape)) return point;
    const BulletShape convex(shape);
    btGjkEpaSolver2::sResults result{};
    btGjkEpaSolver2::SignedDistance(ToBullet(point), 0.0f, convex.Get(), PoseOf(shape), result);
    return FromBullet(result.witnesses[0]);
}
