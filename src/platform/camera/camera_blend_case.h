#pragma once

#include "core/values/simple_callbacks.h"
#include "platform/camera/virtual_camera.h"

namespace Corvane {

// One running blend between two virtual cameras, both of which go on following their targets.
class CameraBlendCase : public Referable {
public:
    CameraBlendCase(VirtualCamera& first, VirtualCamera& second, const CameraBlendData& blendData,
                    SimpleCallback onComplete);

    VirtualCamera* FirstCamera() const { return firstCamera; }
    VirtualCamera* SecondCamera() const { return secondCamera; }
    const CameraLocalData& CameraData() const { return cameraData; }

    // Stops it where it is, without completing it.
    void Clear();

private:
    void Step(float progress);

    Ref<VirtualCamera> firstCamera;
    Ref<VirtualCamera> secondCamera;
    CameraLocalData cameraData;
    TweenHandle tweenCase;
};

}  // namespace Corvane
