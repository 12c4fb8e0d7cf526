/*
 * Holds the bodies of those helpers that need the full graphic and physics types, so that the
 * header can make do with forward declarations. The setters pass straight on to their target.
 */
#include "core/utilities/core_extensions.h"

#include "engine/canvas/graphics/graphic.h"
#include "engine/physics/rigidbody.h"

namespace Corvane {
inline namespace CoreExtensions {

Transform& ResetLocal(Transform& transform) {
    transform.SetLocalPose(kZero, kNoRotation, kOne);
    return transform;
}

Transform& ResetGlobal(Transform& transform) {
    transform.SetPositionAndRotation(kZero, kNoRotation);
    transform.SetLocalScale(kOne);
    return transform;
}

Graphic& SetAlpha(Graphic& graphic, float alpha) {
    graphic.SetAlpha(alpha);
    return graphic;
}

void SetVelocity(Rigidbody& body, Vector3 velocity) {
    body.SetVelocity(velocity);
}

Vector3 GetRandomPositionAroundObject(Vector3 position, float radius) {
    // Whole degrees from 0 to 359, turned into radians. With a radius of 2, a draw of 90 moves the
    // point by 2 along z and by practically nothing along x.
    const float angle = static_cast<float>(Random::Range(0, 360)) * kDegreesToRadians;
    return {position.x + radius * std::cos(angle), position.y, position.z + radius * std::sin(angle)};
}

Vector3 GetRandomPositionAroundObject(Vector3 position, float minRadius, float maxRadius) {
    return GetRandomPositionAroundObject(position, Random::Range(minRadius, maxRadius));
}

}  // namespace CoreExtensions
}  // namespace Corvane
