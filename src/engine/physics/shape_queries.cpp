#include "engine/physics/shape_queries.h"

#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btAabbUtil2.h>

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
    // The box round the shape, in the shape's own space, rules most lines out and is all there is to a box.
    const Quaternion toLocal = glm::conjugate(shape.rotation);
    const Vector3 reach = shape.halfCore + shape.radius;
    const std::optional<ShapeHit> entry =
        CastLineAtBox(toLocal * (from - shape.center), toLocal * (to - shape.center), {-reach, reach});
    if (!entry) return std::nullopt;

    if (shape.kind == WorldShape::Kind::Box) {
        const bool startsInside = entry->normal == kZero;
        if (startsInside) return std::nullopt;
        return ShapeHit{entry->fraction, shape.rotation * entry->normal};
    }
    const WorldShape tip = WorldShape::Sphere(from, 0.0f);
    return Overlap(tip, shape) ? std::nullopt : SweepFromApart(tip, to - from, shape);
}

Vector3 ShapeQueries::ClosestPoint(const WorldShape& shape, Vector3 point) {
    if (Overlap(WorldShape::Sphere(point, 0.0f), shape)) return point;
    const BulletShape convex(shape);
    btGjkEpaSolver2::sResults result{};
    btGjkEpaSolver2::SignedDistance(ToBullet(point), 0.0f, convex.Get(), PoseOf(shape), result);
    return FromBullet(result.witnesses[0]);
}
