#pragma once

#include "engine/scene/maths.h"
#include "engine/storage/record.h"
#include "tween/ease.h"

namespace Corvane {

enum class CameraType { Gameplay, Preview };
ENUM_NAMES(CameraType, Gameplay, Preview)

// The view that a virtual camera wants, and the pose that was last worked out from it.
class CameraLocalData {
public:
    float fieldOfView = 60.0f;  // degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    Vector3 followOffset = kZero;    // from the target's position
    Vector3 simpleRotation = kZero;  // Euler angles

    FIELDS(fieldOfView, nearClipPlane, farClipPlane, followOffset, simpleRotation)

    // Until it has followed something, it stands as if its target were at the origin.
    void AfterRead(Archive& /*archive*/) {
        position = followOffset;
        rotation = Euler(simpleRotation);
    }

    Vector3 Position() const { return position; }
    Quaternion Rotation() const { return rotation; }
    void UpdatePosition(Vector3 value) { position = value; }
    void UpdateRotation(Quaternion value) { rotation = value; }

    static CameraLocalData Lerp(const CameraLocalData& start, const CameraLocalData& target, float t);

private:
    Vector3 position = kZero;
    Quaternion rotation = kNoRotation;
};

// How the view passes from one virtual camera to another.
class CameraBlendData {
public:
    CameraBlendData() = default;
    CameraBlendData(float time, Ease::Type easeType) : blendTime(time), blendEaseType(easeType) {}

    float BlendTime() const { return blendTime; }
    Ease::Type BlendEaseType() const { return blendEaseType; }
    void OverrideBlendTime(float newValue) { blendTime = newValue; }

    FIELDS(blendTime, blendEaseType)

private:
    float blendTime = 0.5f;  // seconds; 0 is a cut
    Ease::Type blendEaseType = Ease::Type::SineInOut;
};

// The blend for one pair of cameras, in one direction.
struct CameraBlendSettings {
    CameraType firstCameraType = CameraType::Gameplay;
    CameraType secondCameraType = CameraType::Gameplay;
    CameraBlendData blendData;

    FIELDS(firstCameraType, secondCameraType, blendData)

    CameraType FirstCameraType() const { return firstCameraType; }
    CameraType SecondCameraType() const { return secondCameraType; }
    const CameraBlendData& BlendData() const { return blendData; }
};

}  // namespace Corvane
