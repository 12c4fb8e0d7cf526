/*
 * Watches the cloud of icons that flies from a source to a target when currency is gained. Spawn
 * starts a cloud and counts its callbacks in hits, and FlyingIcons counts the images under the
 * screen, so the tests can tell launch, first landing and end apart. They also stop clouds midway,
 * change scenes and pass kinds that are unknown or already registered.
 */
#include "economy/cloud/floating_cloud.h"

#include "economy_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "support/log_capture.h"

using namespace Corvane;

namespace {

class Cloud : public EconomyFixture {
protected:
    void SetUp() override {
        Begin();
        FloatingCloud().Init();
        source = kit::Box(*screen, "Source", at::Bottom(0, 300, 100, 100));
        target = kit::Box(*screen, "Target", at::TopLeft(100, 100, 100, 100));
    }

    void Spawn(int icons, std::string_view kind = "Coins") {
        FloatingCloud::SpawnCurrency(kind, *source, *target, icons, "", Unowned([this] { ++hits; }));
    }

    // Source and target are plain boxes without an image, so the icons in flight are all that is
    // counted.
    std::size_t FlyingIcons() const { return screen->GetObject().GetComponentsInChildren<Image>().size(); }

    Ref<RectTransform> source;
    Ref<RectTransform> target;
    int hits = 0;
};

TEST_F(Cloud, CallsBackAtTheFirstLandingAndLeavesNothingBehindWhilePaused) {
    Time::SetScale(0.0f);
    Spawn(10);
    RunSeconds(1.15f);
    EXPECT_EQ(FlyingIcons(), 10U);
    EXPECT_EQ(hits, 0);

    // The callback belongs to the first landing, not the last: hits is 1 as soon as one of the ten
    // icons is gone, and still 1 at the end.
    ASSERT_TRUE(RunUntil([&] { return FlyingIcons() < 10; }));
    EXPECT_EQ(hits, 1);
    ASSERT_TRUE(RunUntil([&] { return FlyingIcons() == 0; }));
    float highestPitch = 0.0f;
    for (const AudioSource* sound : Scene::FindComponents<AudioSource>()) {
        if (sound->IsPlaying()) highestPitch = std::max(highestPitch, sound->pitch);
    }
    EXPECT_NEAR(highestPitch, 0.99f, 0.001f);
    RunSeconds(0.1f);
    // The last landing leaves the target enlarged for a moment; it must then return to exactly its
    // old size.
    EXPECT_GT(target->LocalScale().x, 1.1f);

    RunSeconds(0.3f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(target->LocalScale(), kOne);
    EXPECT_EQ(Scene::FindObject("Fake Target"), nullptr);
}

TEST_F(Cloud, StoppingEndsWhatWasStartedLaterAndThePoolRecovers) {
    Spawn(10);
    // The growing target shows that the first cloud has landed an icon, which gives the single
    // hit. The second cloud is stopped before it lands and must never call back.
    ASSERT_TRUE(RunUntil([&] { return target->LocalScale().x > 1.0f; }));
    Spawn(5);
    FloatingCloud::Unload();
    EXPECT_EQ(target->LocalScale(), kOne);
    EXPECT_FALSE(RunUntil([&] { return target->LocalScale() != kOne; }, 2.0f));
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(FlyingIcons(), 0U);

    // The callback clears the clouds from inside the first landing, while the other icons are
    // still flying.
    FloatingCloud::SpawnCurrency("Coins", *source, *target, 20, "", &FloatingCloud::Clear);
    EXPECT_EQ(FlyingIcons(), 20U);
    RunSeconds(2.0f);
    EXPECT_EQ(FlyingIcons(), 0U);
}

TEST_F(Cloud, EverySceneWithAMainCanvasHasItsOwnAndCanBeLeftInMidFlight) {
    FloatingCloud::Clear();
    Scene::Register("Pages", [] { Object::Create("Main Camera").AddComponent<Camera>(); });
    // One second is too short for a landing, so the first cloud is lost with its scene and calls
    // nobody. Two seconds are enough for the second, which makes one hit in all.
    for (const float flightTime : {1.0f, 2.0f}) {
        Scene::Load("Pages");
        RunFrames(2);
        UIController& ui = widgets::MainCanvas();
        ui.Init();
        ui.InitPages();
        source = target = kit::Box(ui, "Counter");
        Spawn(5);
        RunSeconds(flightTime);
    }
    EXPECT_EQ(hits, 1);
}

TEST_F(Cloud, AnEmptyOneCallsBackAtOnceAndBadKindsAreReported) {
    Spawn(0);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(Scene::FindObject("Fake Target"), nullptr);

    const LogCapture log;
    // This currency is not marked for the cloud in the database, so it is reported and the
    // callback is not run.
    Spawn(3, "BuildingResources");
    FloatingCloud::RegisterCase(FloatingCloudSettings("Coins", Sprite("icons/gem"), Vector2(50.0f)));
    EXPECT_TRUE(log.Has("isn't registered!"));
    EXPECT_TRUE(log.Has("Cloud Coins already registered!"));
    EXPECT_EQ(hits, 1);
}

}  // namespace
