#include "engine/render/camera.h"
#include "content/controls/camera_rig.h"
#include "engine/scene/scene.h"
#include "platform/camera/preview_camera.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/matchers.h"
#include "support/tweens.h"

namespace Corvane {
namespace {

using enum CameraType;

class CameraRigTest : public testing::Test {
protected:
    void SetUp() override {
        StartTweenEngine();
        Scene::Wire([this] { controller = BuildCameraRig(); });
        controller->Initialise(0);
        player = Object::Create("Player").GetTransform();
        gameplay = CameraController::GetCamera(Gameplay);
        gameplay->SetTarget(player);
        PreviewCamera::Initialise();
        RunFrames();
    }

    // Where a target would have to be to give the real camera its present place.
    Vector3 Followed() const { return controller->GetTransform().Position() - gameplay->CameraData().followOffset; }

    void Preview(const std::string& name, Vector3 point, float freezeTime) {
        const auto note = [&](const char* step) {
            return SimpleCallback(Unowned([this, line = name + step] { steps.push_back(line); }));
        };
        PreviewCamera::Focus(point, freezeTime, note(" start"), note(" focused"), note(" ended"), note(" finished"));
    }

    Ref<CameraController> controller;
    Ref<VirtualCamera> gameplay;
    Ref<Transform> player;
    std::vector<std::string> steps;
};

TEST_F(CameraRigTest, KeepsThePlayerALittleBelowTheMiddleWithoutLag) {
    player->SetPosition({7, 0, 20});
    RunFrames();
    const Vector3 onScreen = CameraController::MainCamera()->WorldToViewportPoint(player->Position());
    EXPECT_NEAR(onScreen.x, 0.5f, 0.001f);
    EXPECT_NEAR(onScreen.y, 0.42f, 0.02f);
}

TEST_F(CameraRigTest, TurnsTheSunForTheWorld) {
    EXPECT_TRUE(IsNear(controller->Light->GetTransform().EulerAngles(), controller->desertLight));
    controller->Initialise(2);
    EXPECT_TRUE(IsNear(controller->Light->GetTransform().EulerAngles(), controller->dungeonLight));
}

TEST_F(CameraRigTest, BlendsOrCutsAsThePairIsSet) {
    Transform& chest = Object::Create("Chest").GetTransform();
    chest.SetPosition({10, 0, 0});
    CameraController::GetCamera(CameraType::Preview)->SetTarget(chest);
    CameraController::OverrideBlend(Gameplay, CameraType::Preview, 5.0f, Ease::Type::Linear);
    CameraController::OverrideBlend(Gameplay, CameraType::Preview, 1.0f, Ease::Type::ExpoIn);

    CameraController::EnableCamera(CameraType::Preview);
    RunSeconds(0.3f);
    EXPECT_TRUE(IsNear(Followed(), {3, 0, 0}, 0.2f));
    CameraController::EnableCamera(Gameplay);
    RunSeconds(0.8f);
    EXPECT_TRUE(IsNear(Followed(), chest.Position()));
    EXPECT_FALSE(CameraController::IsBlending() || gameplay->IsActive());

    CameraController::OverrideBlend(CameraType::Preview, Gameplay, 0.0f, Ease::Type::Linear);
    CameraController::EnableCamera(Gameplay);
    EXPECT_TRUE(IsNear(Followed(), kZero));

    const LogCapture log;
    controller->virtualCameras.pop_back();
    controller->Initialise(0);
    CameraController::EnableCamera(CameraType::Preview);
    EXPECT_TRUE(log.Has("Camera of type Preview not found."));
    EXPECT_EQ(CameraController::ActiveVirtualCamera(), gameplay.Get());
}

TEST_F(CameraRigTest, AShakeRunsToItsEndBeforeTheNextIsTaken) {
    gameplay->Shake(0.1f, 0.1f, 0.3f, 60.0f);
    RunSeconds(0.2f);
    gameplay->Shake(0.0f, 0.0f, 5.0f, 600.0f);
    RunFrames(3);
    EXPECT_NEAR(Length(Followed()), 1.0f, 0.01f);
    RunSeconds(0.4f);
    EXPECT_TRUE(IsNear(Followed(), kZero));

    gameplay->Shake(0.0f, 0.0f, 0.2f, 30.0f);
    RunFrames(4);
    EXPECT_NEAR(Length(Followed()), 0.5f, 0.01f);
}

TEST_F(CameraRigTest, APreviewVisitsEveryPointAndReturns) {
    Preview("gate", {0, 0, 40}, -1.0f);
    RunSeconds(3.0f);
    EXPECT_TRUE(IsNear(Followed(), {0, 0, 40}));
    Preview("chest", {5, 0, 0}, 0.5f);
    PreviewCamera::Unfreeze();
    RunSeconds(0.25f);
    EXPECT_TRUE(IsNear(Followed(), {5, 0, 0}));

    ASSERT_TRUE(RunUntil([] { return !PreviewCamera::IsActive(); }));
    EXPECT_TRUE(IsNear(Followed(), kZero));
    EXPECT_THAT(steps, testing::ElementsAre("gate start", "gate focused", "chest start", "chest focused", "chest ended",
                                            "chest finished", "gate finished"));
}

TEST_F(CameraRigTest, APreviewUnloadedOnItsWayComesBackWithoutItsCallbacks) {
    Preview("gate", {0, 0, 40}, 1.0f);
    RunSeconds(0.3f);
    PreviewCamera::Unload();
    RunSeconds(3.0f);
    EXPECT_TRUE(IsNear(Followed(), kZero));
    EXPECT_THAT(steps, testing::ElementsAre("gate start"));
}

}  // namespace
}  // namespace Corvane
