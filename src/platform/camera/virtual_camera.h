#pragma once

#include "engine/scene/object.h"
#include "platform/camera/camera_data.h"
#include "tween/tween_handle.h"

namespace Corvane {

// A wanted view: a target to follow, an offset from it and a fixed rotation. It works its pose out late in every
// frame, and the CameraController copies the active one onto the real camera.
class VirtualCamera : public Component {
public:
    static constexpr int kCreationOrder = -1;  // it moves before the controller reads it

    CameraType cameraType = CameraType::Gameplay;
    CameraLocalData cameraData;

    bool IsActive() const { return isActive; }
    bool IsBlending() const { return isBlending; }
    CameraType GetCameraType() const { return cameraType; }
    const CameraLocalData& CameraData() const { return cameraData; }
    Transform* Target() const { return target; }

    void SetTarget(Ref<Transform> newTarget) { target = newTarget; }
    void SetFollowOffset(Vector3 offset) { cameraData.followOffset = offset; }
    void SetSimpleRotation(Vector3 rotation);
    void SetFov(float fov) { cameraData.fieldOfView = fov; }

    // The times are seconds; each frame throws the view off by `gain` times the frame's length. Ignored while an
    // earlier shake runs.
    void Shake(float fadeInTime, float fadeOutTime, float duration, float gain);

    // For the controller.
    void Init() { isActive = isBlending = false; }
    void Activate() { isActive = true; }
    void Disable() { isActive = false; }
    void StartTransition() { isBlending = true; }
    void StopTransition() { isBlending = false; }

    void OnLateFrame() override;

private:
    void FadeShake(float from, float to, float time, Callback<> onComplete);

    bool isActive = false;
    bool isBlending = false;
    bool isShaking = false;
    float shakeGain = 0.0f;
    TweenHandle shakeTweenCase;  // the stage that runs
    Ref<Transform> target;
};

}  // namespace Corvane
