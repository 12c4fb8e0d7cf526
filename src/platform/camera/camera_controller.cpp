/*
 * Chooses which virtual camera drives the real one and copies its view over each late frame.
 * EnableCamera looks the camera up by type and passes it to SwitchTo, which either cuts at once or
 * starts a CameraBlendCase whose completion calls MakeActive. While isBlending is set,
 * currentBlendCase exists and supplies the view. Initialise has to run first, since the static
 * calls work through the instance it records.
 */
#include "platform/camera/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/log.h"

namespace Corvane {

void CameraController::Initialise(int worldIndex) {
    // Set first, because EnableCamera at the end finds the cameras through it.
    instance = this;
    mainCamera = GetComponent<Camera>();
    mainCamera->backgroundColor = kBlack;
    // Index 0 or below takes the desert angles, and 1 or above the dungeon ones.
    if (Light) Light->GetTransform().SetEulerAngles(worldIndex <= 0 ? desertLight : dungeonLight);

    virtualCamerasLink.clear();
    for (VirtualCamera* camera : virtualCameras) {
        camera->Init();
        // If two cameras share a type, emplace keeps the first, though both are initialised.
        virtualCamerasLink.emplace(camera->GetCameraType(), camera);
    }
    // With no active camera, EnableCamera neither returns early nor blends, so the first view is a
    // straight cut.
    activeCamera = nullptr;
    EnableCamera(firstCamera);
}

Camera* CameraController::MainCamera() {
    return instance ? instance->mainCamera.Get() : nullptr;
}

VirtualCamera* CameraController::ActiveVirtualCamera() {
    return instance ? instance->activeCamera.Get() : nullptr;
}

VirtualCamera* CameraController::GetCamera(CameraType cameraType) {
    if (!instance) return nullptr;
    const auto found = instance->virtualCamerasLink.find(cameraType);
    return found == instance->virtualCamerasLink.end() ? nullptr : found->second.Get();
}

bool CameraController::IsBlending() {
    return instance && instance->isBlending;
}

float CameraController::ScreenWidening() {
    const Camera* camera = MainCamera();
    // A screen of aspect 0.45 against the default 0.5625 gives 1.25. A wider screen gives a ratio
    // below 1, which is raised to 1.
    return camera ? std::max(instance->narrowestAspect / camera->Aspect(), 1.0f) : 1.0f;
}

void CameraController::EnableCamera(CameraType cameraType) {
    const VirtualCamera* active = ActiveVirtualCamera();
    if (active && active->GetCameraType() == cameraType) return;

    if (VirtualCamera* newCamera = GetCamera(cameraType)) {
        instance->SwitchTo(*newCamera);
    } else {
        Log::Error("Camera of type {0} not found.", EnumName(cameraType));
    }
}

void CameraController::OverrideBlend(CameraType firstCameraType, CameraType secondCameraType, float newTime,
                                     Ease::Type easing) {
    // The pair is ordered, so the way back is a separate entry. Needs an initialised controller.
    if (CameraBlendSettings* settings = instance->FindBlend(firstCameraType, secondCameraType)) {
        settings->blendData.OverrideBlendTime(newTime);
    } else {
        instance->blendSettings.push_back({firstCameraType, secondCameraType, {newTime, easing}});
    }
}

CameraBlendData CameraController::GetBlendData(CameraType firstCameraType, CameraType secondCameraType) {
    const CameraBlendSettings* settings = instance->FindBlend(firstCameraType, secondCameraType);
    return settings ? settings->BlendData() : instance->defaultBlendData;
}

void CameraController::OnLateFrame() {
    if (activeCamera) Apply(isBlending ? currentBlendCase->CameraData() : activeCamera->CameraData());
}

CameraBlendSettings* CameraController::FindBlend(CameraType firstCameraType, CameraType secondCameraType) {
    // The first match wins. The pointer holds only until blendSettings grows.
    for (CameraBlendSettings& settings : blendSettings) {
        if (settings.FirstCameraType() == firstCameraType && settings.SecondCameraType() == secondCameraType) {
            return &settings;
        }
    }
    return nullptr;
}

void CameraController::SwitchTo(VirtualCamera& newCamera) {
    // A blend still running is stopped first, so that its completion cannot make its own target
    // active later.
    if (currentBlendCase) currentBlendCase->Clear();

    if (activeCamera) {
        const CameraBlendData blend = GetBlendData(activeCamera->GetCameraType(), newCamera.GetCameraType());
        if (blend.BlendTime() > 0.0f) {
            isBlending = true;
            // The incoming camera is activated before the blend reads its view, and MakeActive
            // activates it again on arrival.
            newCamera.Activate();
            const SimpleCallback arrive{this, [this, camera = Ref(newCamera)] { MakeActive(*camera); }};
            currentBlendCase = std::make_unique<CameraBlendCase>(*activeCamera, newCamera, blend, arrive);
            return;
        }
    }
    MakeActive(newCamera);
    // Applied at once, so a cut does not wait for the next late frame.
    Apply(newCamera.CameraData());
}

void CameraController::MakeActive(VirtualCamera& newCamera) {
    // The old camera is disabled only here, so in a blend it stays enabled until the end.
    if (activeCamera) activeCamera->Disable();
    activeCamera = newCamera;
    newCamera.Activate();
    isBlending = false;
}

void CameraController::Apply(const CameraLocalData& cameraData) const {
    // Without a target the real camera keeps its last view. During a blend this tests the camera
    // being left.
    if (!activeCamera->Target()) return;
    // The widening applies to the tangent, not the angle. A field of view of 90 degrees has a half
    // height of 1, which times 1.25 comes back as about 102.7 degrees.
    const float halfHeight = std::tan(glm::radians(cameraData.fieldOfView) * 0.5f) * ScreenWidening();
    mainCamera->fieldOfView = glm::degrees(2.0f * std::atan(halfHeight));
    mainCamera->nearClipPlane = cameraData.nearClipPlane;
    mainCamera->farClipPlane = cameraData.farClipPlane;
    GetTransform().SetPositionAndRotation(cameraData.Position(), cameraData.Rotation());
}

}  // namespace Corvane
