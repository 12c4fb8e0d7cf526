/*
 * Builds the camera objects of a run from one settings asset. The main camera's object carries the
 * real camera, the controller and the room framing, while the gameplay and preview views are
 * separate objects that the controller refers to. Nothing is initialised or given a target here.
 */
#include "content/controls/camera_rig.h"

#include "engine/render/camera.h"
#include "engine/render/sun.h"
#include "engine/storage/assets.h"
#include "run/rooms/room_framing.h"

using namespace Corvane;
using Corvane::LevelSystem::RoomFraming;

namespace {

// Limits for RoomFraming, copied one by one in BuildCameraRig. A new setting needs a member, an
// entry in FIELDS and a line in that copy.
struct FramingSettings {
    float furthestLookAhead = 0.0f;
    float widestFieldOfView = 60.0f;
    float topBand = 0.0f;
    float gateHeight = 0.0f;
    float behindSpawn = 0.0f;
    float wallHeight = 0.0f;
    float wallMargin = 0.0f;
    float wallsBehind = 0.0f;

    FIELDS(furthestLookAhead, widestFieldOfView, topBand, gateHeight, behindSpawn, wallHeight, wallMargin, wallsBehind)
};

struct CameraRigSettings {
    CameraLocalData gameplay;
    CameraLocalData preview;
    std::vector<CameraBlendSettings> blendSettings;
    CameraBlendData defaultBlendData;
    // Width over height: 9 / 16 is 0.5625, a portrait screen such as 1080 by 1920.
    float narrowestAspect = 9.0f / 16.0f;
    FramingSettings framing;
    Vector3 desertLight = kZero;
    Vector3 dungeonLight = kZero;

    FIELDS(gameplay, preview, blendSettings, defaultBlendData, narrowestAspect, framing, desertLight, dungeonLight)
};

// Holds a view and its type but gets no Camera component, so it does not render by itself.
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
    // The real camera starts in the gameplay view, so the picture is right even before the
    // controller first moves it.
    cameraObject.GetTransform().SetPositionAndRotation(settings.gameplay.Position(), settings.gameplay.Rotation());
    cameraObject.AddComponent<Camera>().fieldOfView = settings.gameplay.fieldOfView;

    auto& controller = cameraObject.AddComponent<CameraController>();
    controller.virtualCameras = {gameplay, preview};
    controller.blendSettings = settings.blendSettings;
    controller.defaultBlendData = settings.defaultBlendData;
    controller.narrowestAspect = settings.narrowestAspect;
    // The controller gets the sun's object rather than the component, and beside it one light
    // vector for each of the two settings, desert and dungeon.
    controller.Light = Object::Create("Sun").AddComponent<Sun>().GetObject();
    controller.desertLight = settings.desertLight;
    controller.dungeonLight = settings.dungeonLight;

    auto& framing = cameraObject.AddComponent<RoomFraming>();
    // Offset and field of view repeat the gameplay view, so the framing starts from what that
    // camera shows; the preview view plays no part in it.
    framing.followOffset = settings.gameplay.followOffset;
    framing.fieldOfView = settings.gameplay.fieldOfView;
    framing.furthestLookAhead = settings.framing.furthestLookAhead;
    framing.widestFieldOfView = settings.framing.widestFieldOfView;
    framing.topBand = settings.framing.topBand;
    framing.gateHeight = settings.framing.gateHeight;
    framing.behindSpawn = settings.framing.behindSpawn;
    framing.wallHeight = settings.framing.wallHeight;
    framing.wallMargin = settings.framing.wallMargin;
    framing.wallsBehind = settings.framing.wallsBehind;
    return controller;
}
