/*
 * Tweens two public float fields of a camera through the same property case that other targets use
 * with getters and setters. The start value is read from the field when the tween is made.
 */
#include "tween/cases/camera_tween_cases.h"

#include "engine/render/camera.h"
#include "tween/cases/property_case.h"

namespace Corvane {
namespace CameraTweenCases {
namespace {

// std::invoke can read a field through a member pointer but cannot assign a value passed to it, so
// the write side needs this function.
template <float Camera::*Field>
void SetField(Camera& camera, float value) {
    camera.*Field = value;
}

using CameraSize = PropertyCase<Camera, float, &Camera::orthographicSize, &SetField<&Camera::orthographicSize>>;
using CameraFOV = PropertyCase<Camera, float, &Camera::fieldOfView, &SetField<&Camera::fieldOfView>>;

}  // namespace
}  // namespace CameraTweenCases

TweenHandle DOSize(Ref<Camera> camera, float resultValue, TweenTiming timing) {
    return MakeTween<CameraTweenCases::CameraSize>(camera, resultValue).StartTween(timing);
}

TweenHandle DOFieldOfView(Ref<Camera> camera, float resultValue, TweenTiming timing) {
    return MakeTween<CameraTweenCases::CameraFOV>(camera, resultValue).StartTween(timing);
}

}  // namespace Corvane
