/*
 * Mixes two camera states field by field into a new one, pose included; with t at 0 the result
 * matches `start`, at 1 `target`.
 */
#include "platform/camera/camera_data.h"

namespace Corvane {

CameraLocalData CameraLocalData::Lerp(const CameraLocalData& start, const CameraLocalData& target, float t) {
    CameraLocalData blend;
    blend.fieldOfView = ::Lerp(start.fieldOfView, target.fieldOfView, t);
    blend.nearClipPlane = ::Lerp(start.nearClipPlane, target.nearClipPlane, t);
    blend.farClipPlane = ::Lerp(start.farClipPlane, target.farClipPlane, t);
    blend.followOffset = ::Lerp(start.followOffset, target.followOffset, t);
    blend.simpleRotation = ::Lerp(start.simpleRotation, target.simpleRotation, t);
    blend.position = ::Lerp(start.position, target.position, t);
    // A quaternion has to turn along the arc; mixing its components one by one would lose its unit
    // length.
    blend.rotation = Slerp(start.rotation, target.rotation, t);
    return blend;
}

}  // namespace Corvane
