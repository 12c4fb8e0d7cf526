#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/camera/camera_blend_case.h"
#include "platform/camera/virtual_camera.h"

class Camera;

namespace Corvane {

// Sits on the game scene's real camera and gives it the view of the active virtual camera, or a blend of two while
// it switches between them. The static calls reach the controller that was initialised last.
class CameraController : public Component {
public:
    CameraType firstCamera = CameraType::Gameplay;
    std::vector<Ref<VirtualCamera>> virtualCameras;
    std::vector<CameraBlendSettings> blendSettings;
    CameraBlendData defaultBlendData;
    // Width over height. A narrower screen widens the field of view, so that it shows as much across as this one does.
    float narrowestAspect = 9.0f / 16.0f;

    // The sun's object, and its Euler angles in the first world and in the later ones.
    Ref<Object> Light;
    Vector3 desertLight = kZero;
    Vector3 dungeonLight = kZero;

    // Call it before anything asks for a camera, with the saved world index.
    void Initialise(int worldIndex);

    // These three are null while there is no such camera.
    static Camera* MainCamera();
    static VirtualCamera* ActiveVirtualCamera();
    static VirtualCamera* GetCamera(CameraType cameraType);
    static bool IsBlending();
    // What the screen's shape multiplies the tangent of half the field of view by: 1 unless it is narrower than
    // narrowestAspect.
    static float ScreenWidening();

    // The camera that a blend leaves counts as the active one until the blend is over.
    static void EnableCamera(CameraType cameraType);

    // A pair that already has a blend takes only the new time.
    static void OverrideBlend(CameraType firstCameraType, CameraType secondCameraType, float newTime,
                              Ease::Type easing);
    static CameraBlendData GetBlendData(CameraType firstCameraType, CameraType secondCameraType);

    void OnLateFrame() override;

private:
    CameraBlendSettings* FindBlend(CameraType firstCameraType, CameraType secondCameraType);
    void SwitchTo(VirtualCamera& newCamera);
    void MakeActive(VirtualCamera& newCamera);
    void Apply(const CameraLocalData& cameraData) const;

    static inline Ref<CameraController> instance;

    std::map<CameraType, Ref<VirtualCamera>> virtualCamerasLink;
    Ref<Camera> mainCamera;
    Ref<VirtualCamera> activeCamera;
    bool isBlending = false;
    std::unique_ptr<CameraBlendCase> currentBlendCase;
};

}  // namespace Corvane
