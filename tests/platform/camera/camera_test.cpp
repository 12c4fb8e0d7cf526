/*
 * Builds the camera rig and checks where the real camera stands and what it sees as the player,
 * the screen, the room or the active virtual camera changes. The fixture makes one rig whose
 * gameplay camera follows the player. Framing is judged by viewport points, where 0 and 1 are the
 * edges of the screen; blends, shakes and previews are judged by Followed, which takes the
 * gameplay offset off the camera's place.
 */
#include "engine/render/camera.h"
#include "content/controls/camera_rig.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "platform/camera/preview_camera.h"
#include "run/levels/room_data.h"
#include "run/rooms/active_room.h"
#include "run/rooms/exit_point_behaviour.h"
#include "run/rooms/room_framing.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/matchers.h"
#include "support/tweens.h"

namespace Corvane {
namespace {

using enum CameraType;

// A screen of that size, for as long as it lives.
class ScreenOf {
public:
    ScreenOf(int width, int height) { Screen::SetSize(width, height); }
    ~ScreenOf() { Screen::SetSize(saved.x, saved.y); }

private:
    // Initialised before the constructor's body changes the size, so it holds the former one.
    // Objects of this class must end in the reverse order of their making, or a wrong size comes
    // back.
    Vector2Int saved{Screen::Width(), Screen::Height()};
};

class CameraRigTest : public testing::Test {
protected:
    // The rig must exist before Initialise and GetCamera, and the gameplay camera needs its target
    // before the closing frames, which put the real camera in place.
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

    // Each callback keeps its own copy of name and step, since it may run after this call has
    // returned. Inside the fixture this method's name hides the enumerator, which is why the tests
    // spell out CameraType::Preview.
    void Preview(const std::string& name, Vector3 point, float freezeTime) {
        const auto note = [&](const char* step) {
            return SimpleCallback(Unowned([this, line = name + step] { steps.push_back(line); }));
        };
        PreviewCamera::Focus(point, freezeTime, note(" start"), note(" focused"), note(" ended"), note(" finished"));
    }

    const ScreenOf phone{1080, 1920};
    Ref<CameraController> controller;
    Ref<VirtualCamera> gameplay;
    Ref<Transform> player;
    std::vector<std::string> steps;
};

TEST_F(CameraRigTest, KeepsThePlayerInTheLowerHalfWithoutLag) {
    player->SetPosition({7, 0, 20});
    RunFrames();
    const Vector3 onScreen = CameraController::MainCamera()->WorldToViewportPoint(player->Position());
    EXPECT_NEAR(onScreen.x, 0.5f, 0.001f);
    EXPECT_NEAR(onScreen.y, 0.33f, 0.02f);
}

// How far across the floor is seen, at the player's depth.
float WidthSeenAtThePlayer(const Transform& player) {
    const Camera& camera = *CameraController::MainCamera();
    // The z of a viewport point is its distance in front of the camera; handing it back puts both
    // edge points at the player's distance.
    const float depth = camera.WorldToViewportPoint(player.Position()).z;
    return Length(camera.ViewportToWorldPoint({1, 0.5f, depth}) - camera.ViewportToWorldPoint({0, 0.5f, depth}));
}

TEST_F(CameraRigTest, ANarrowerScreenSeesAsFarAcrossAndAWiderOneAsFarAhead) {
    const float fieldOfView = gameplay->CameraData().fieldOfView;
    const float width = WidthSeenAtThePlayer(*player);
    {
        const ScreenOf taller(1080, 2520);
        RunFrames();
        EXPECT_NEAR(WidthSeenAtThePlayer(*player), width, 0.01f);
        EXPECT_GT(CameraController::MainCamera()->fieldOfView, fieldOfView + 10.0f);
    }
    const ScreenOf wider(1440, 1920);
    RunFrames();
    EXPECT_FLOAT_EQ(CameraController::MainCamera()->fieldOfView, fieldOfView);
    // The screen's width over its height goes from 0.5625 to 0.75 at an unchanged field of view,
    // so a third more is seen across.
    EXPECT_GT(WidthSeenAtThePlayer(*player), width * 1.3f);
}

// Marks the far end of a room by its place alone, so the required methods do nothing.
class Gate : public LevelSystem::ExitPointBehaviour {
public:
    void Init() override {}
    void OnExitActivated() override {}
    void OnPlayerEnteredExit() override {}
    void Unload() override {}
};

TEST_F(CameraRigTest, TheViewLooksAheadThenWidensWhileTheFarEndOfTheRoomWouldStandUnderTheCounters) {
    const auto& framing = *controller->GetComponent<LevelSystem::RoomFraming>();
    const auto lookAhead = [&] { return gameplay->CameraData().followOffset.z - framing.followOffset.z; };
    LevelSystem::ActiveRoom::Init(Object::Create("[LEVEL]"));
    Object& gate = Object::Create("Gate");
    gate.GetTransform().SetPosition({0, 0, 40});
    gate.AddComponent<Gate>();
    // Runs frames first, so the height read belongs to the latest positions and screen. Some calls
    // below want only those frames and drop the value.
    const auto gateInView = [&] {
        RunFrames();
        const Vector3 top = gate.GetTransform().Position() + kUp * framing.gateHeight;
        return CameraController::MainCamera()->WorldToViewportPoint(top).y;
    };
    const float clear = 1.0f - framing.topBand;

    EXPECT_NEAR(gateInView(), clear, 0.002f);
    // With the gate 40 ahead, looking as far ahead as allowed is not enough to bring its top below
    // the counters, so the view widens too.
    EXPECT_FLOAT_EQ(lookAhead(), framing.furthestLookAhead);
    EXPECT_GT(CameraController::MainCamera()->fieldOfView, framing.fieldOfView + 2.0f);
    {
        const ScreenOf taller(1080, 2520);
        EXPECT_NEAR(gateInView(), clear, 0.002f);
        EXPECT_LT(lookAhead(), framing.furthestLookAhead);
        // The gameplay camera's own value is read here, because on a screen this narrow the real
        // camera is widened anyway to keep the width.
        EXPECT_FLOAT_EQ(gameplay->CameraData().fieldOfView, framing.fieldOfView);
    }
    player->SetPosition({3, 0, 12});
    EXPECT_NEAR(gateInView(), clear, 0.002f);
    // At 28 from the gate a part of the look ahead is enough, and nothing widens.
    EXPECT_GT(lookAhead(), 0.5f);
    EXPECT_LT(lookAhead(), framing.furthestLookAhead - 0.5f);
    EXPECT_FLOAT_EQ(CameraController::MainCamera()->fieldOfView, framing.fieldOfView);

    player->SetPosition({3, 0, 25});
    EXPECT_LT(gateInView(), clear);
    EXPECT_FLOAT_EQ(lookAhead(), 0.0f);

    // Entered at its near end, a short room shows no floor behind that.
    static LevelSystem::RoomData room;
    room.spawnPoint = {0, 0, 20};
    LevelSystem::ActiveRoom::SetRoomData(room);
    const Vector3 nearEnd = room.spawnPoint - kForward * framing.behindSpawn;
    const auto nearEndInView = [&] {
        RunFrames();
        return CameraController::MainCamera()->WorldToViewportPoint(nearEnd).y;
    };
    player->SetPosition(room.spawnPoint + kForward);
    // One unit past the spawn point, the view shifts ahead just enough to put the near end on the
    // lower edge. Nine units further on, that end has left the screen and the shift is gone.
    EXPECT_NEAR(nearEndInView(), 0.0f, 0.002f);
    EXPECT_GT(lookAhead(), 0.5f);
    EXPECT_LT(gateInView(), clear);
    player->SetPosition(room.spawnPoint + kForward * 10.0f);
    EXPECT_LT(nearEndInView(), 0.0f);
    EXPECT_FLOAT_EQ(lookAhead(), 0.0f);

    player->SetPosition({0, 0, -60});
    gateInView();
    // The gate is now 100 away, too far for the view to take in, so the field of view stops at its
    // limit.
    EXPECT_FLOAT_EQ(CameraController::MainCamera()->fieldOfView, framing.widestFieldOfView);
    LevelSystem::ActiveRoom::Unload();
    gateInView();
    EXPECT_FLOAT_EQ(CameraController::MainCamera()->fieldOfView, framing.fieldOfView);
    EXPECT_FLOAT_EQ(lookAhead(), 0.0f);
}

TEST_F(CameraRigTest, TheViewFollowsThePlayerSidewaysOnlyWhileBothWallsStayOnTheScreen) {
    const auto& framing = *controller->GetComponent<LevelSystem::RoomFraming>();
    LevelSystem::ActiveRoom::Init(Object::Create("[LEVEL]"));
    Object& gate = Object::Create("Gate");
    gate.GetTransform().SetPosition({0, 0, 24});
    gate.AddComponent<Gate>();
    // The width is changed below after the room is handed over and must still take effect, so the
    // active room has to read this very object. Being static, it outlives the test.
    static LevelSystem::RoomData room;
    LevelSystem::ActiveRoom::SetRoomData(room);
    const Camera& camera = *CameraController::MainCamera();
    // Across the screen, where the top of either wall stands a little behind the player.
    const auto walls = [&] {
        RunFrames();
        const Vector3 nearest(0, framing.wallHeight, player->Position().z - framing.wallsBehind);
        const float halfWidth = room.width * 0.5f + framing.wallMargin;
        return std::pair(camera.WorldToViewportPoint(nearest - kRight * halfWidth).x,
                         camera.WorldToViewportPoint(nearest + kRight * halfWidth).x);
    };
    player->SetPosition({0, 0, 14});

    room.width = 12;
    EXPECT_LT(walls().first, 0.1f);
    EXPECT_FLOAT_EQ(camera.fieldOfView, framing.fieldOfView) << "a narrow room is seen as any other";
    player->SetPosition({-0.3f, 0, 14});
    walls();
    EXPECT_NEAR(camera.WorldToViewportPoint(player->Position()).x, 0.5f, 0.001f) << "the view follows";
    player->SetPosition({-5, 0, 14});
    EXPECT_NEAR(walls().second, 1.0f, 0.001f) << "until the far wall reaches the edge";
    EXPECT_GT(walls().first, 0.05f);

    room.width = 20;
    for (const Vector2Int shape : {Vector2Int(1080, 1920), Vector2Int(1080, 2520), Vector2Int(1440, 1920)}) {
        const ScreenOf screen(shape.x, shape.y);
        const auto [left, right] = walls();
        // Pulled back, and no further than it must be.
        EXPECT_GT(Length(gameplay->CameraData().followOffset), Length(framing.followOffset) + 1.0f);
        // The player still stands at x -5, yet both walls meet the edges: in a room this wide the
        // view has no play left and stays centred.
        EXPECT_NEAR(left, 0.0f, 0.001f);
        EXPECT_NEAR(right, 1.0f, 0.001f);
    }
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
    // The later of the two settings gives the duration: after 0.3 of 1 second the camera has gone
    // 3 of the 10 units, evenly although that call names ExpoIn. Over 5 seconds it would have gone
    // only 0.6.
    EXPECT_TRUE(IsNear(Followed(), {3, 0, 0}, 0.2f));
    // Asked for in mid blend, this has no effect: 1.1 seconds after the blend began the camera is
    // at the chest and gameplay is inactive.
    CameraController::EnableCamera(Gameplay);
    RunSeconds(0.8f);
    EXPECT_TRUE(IsNear(Followed(), chest.Position()));
    EXPECT_FALSE(CameraController::IsBlending() || gameplay->IsActive());

    CameraController::OverrideBlend(CameraType::Preview, Gameplay, 0.0f, Ease::Type::Linear);
    CameraController::EnableCamera(Gameplay);
    // A blend of zero seconds cuts at once, so no frame is run before looking.
    EXPECT_TRUE(IsNear(Followed(), kZero));

    const LogCapture log;
    // The last camera in the list is the preview one. Once Initialise has run without it, a
    // request for it is logged and leaves the gameplay camera active.
    controller->virtualCameras.pop_back();
    controller->Initialise(0);
    CameraController::EnableCamera(CameraType::Preview);
    EXPECT_TRUE(log.Has("Camera of type Preview not found."));
    EXPECT_EQ(CameraController::ActiveVirtualCamera(), gameplay.Get());
}

TEST_F(CameraRigTest, AShakeRunsToItsEndBeforeTheNextIsTaken) {
    gameplay->Shake(0.1f, 0.1f, 0.3f, 60.0f);
    RunSeconds(0.2f);
    // This comes while the first shake runs and is dropped, not queued: its 600 would throw the
    // camera ten times as far, and its 5 seconds would outlast the wait below.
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
    // A negative time holds the view on the point until Unfreeze, so it is still there after 3
    // seconds.
    Preview("gate", {0, 0, 40}, -1.0f);
    RunSeconds(3.0f);
    EXPECT_TRUE(IsNear(Followed(), {0, 0, 40}));
    Preview("chest", {5, 0, 0}, 0.5f);
    PreviewCamera::Unfreeze();
    RunSeconds(0.25f);
    EXPECT_TRUE(IsNear(Followed(), {5, 0, 0}));

    ASSERT_TRUE(RunUntil([] { return !PreviewCamera::IsActive(); }));
    EXPECT_TRUE(IsNear(Followed(), kZero));
    // The chest takes over from the gate, so the gate reports no end of its own. The finished
    // callbacks run after the last point has ended, the latest request first.
    EXPECT_THAT(steps, testing::ElementsAre("gate start", "gate focused", "chest start", "chest focused", "chest ended",
                                            "chest finished", "gate finished"));
}

TEST_F(CameraRigTest, APreviewUnloadedOnItsWayComesBackWithoutItsCallbacks) {
    Preview("gate", {0, 0, 40}, 1.0f);
    RunSeconds(0.3f);
    // At 0.3 seconds the gate is not yet in focus, so its start is the only step reported; the
    // camera must still find its way back to the player.
    PreviewCamera::Unload();
    RunSeconds(3.0f);
    EXPECT_TRUE(IsNear(Followed(), kZero));
    EXPECT_THAT(steps, testing::ElementsAre("gate start"));
}

}  // namespace
}  // namespace Corvane
