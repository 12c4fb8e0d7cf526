#include "content/controls/camera_rig.h"

#include "engine/render/camera.h"
#include "engine/render/sun.h"
#include "engine/storage/assets.h"

using namespace Corvane;

namespace {

struct CameraRigSettings {
    CameraLocalData gameplay;
    CameraLocalData preview;
    std::vector<CameraBlendSettings> blendSettings;
    CameraBlendData defaultBlendData;
    Vector3 desertLight = kZero;
    Vector3 dungeonLight = kZero;

    FIELDS(gameplay, preview, blendSettings, defaultBlendData, desertLight, dungeonLight)
};

VirtualCamera& BuildVirtualCamera(CameraType type, const CameraLocalData& view) {
    auto& camera = Object::Create(EnumName(type) + " Camera").AddComponent<VirtualCamera>();
    camera.cameraType = type;
    camera.cameraData = view;
    return camera;
}

}  // namespace

CameraController& BuildCameraRig() {
    const auto& settings = Assets::Load<CameraRigSettings>("data/camera");
    VirtualCamera& gameplay = BuildVirtualCamera(CameraType::Gameplay, settings.gameplay);
    VirtualCamera& preview = BuildVirtualCamera(CameraType::Preview, settings.preview);

    Object& cameraObject = Object::Create("Main Camera");
    cameraObject.GetTransform().SetPositionAndRotation(settings.gameplay.Position(), settings.gameplay.Rotation());
    cameraObject.AddComponent<Camera>().fieldOfView = settings.gameplay.fieldOfView;

    auto& controller = cameraObject.AddComponent<CameraController>();
    controller.virtualCameras = {gameplay, preview};
    controller.blendSettings = settings.blendSettings;
    controller.defaultBlendData = settings.defaultBlendData;
    controller.Light = Object::Create("Sun").AddComponent<Sun>().GetObject();
    controller.desertLight = settings.desertLight;
    controller.dungeonLight = settings.dungeonLight;
    return controller;
}
