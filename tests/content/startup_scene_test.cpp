/*
 * Loads scene 0 as the program's start and steps simulated time until the menu is up. The tests
 * hold scene objects through Ref, which turns false once its object is destroyed, so one handle
 * shows whether an object ended with the loading or lived on into the menu. Both tests register
 * the content before they load the scene.
 */
#include <gtest/gtest.h>

#include "content/content.h"
#include "core/save/save_controller.h"
#include "core/values/core.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "platform/diagnostics/mobile_fps_manager.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "ui/loading/loading_graphics.h"

using namespace Corvane;

TEST(StartupScene, LeadsThroughTheLoadingScreenToTheMenu) {
    RegisterContent();
    Scene::Load(0);
    RunSeconds(1.9f);
    EXPECT_TRUE(SaveController::IsSaveLoaded());
    EXPECT_TRUE(Core::IsMonetizationActive());
    const Ref<LoadingGraphics> screen = Scene::FindComponent<LoadingGraphics>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->loadingText->GetText(), "Loading..");

    ASSERT_TRUE(RunUntil([&] { return screen->loadingText->GetText() == "Done"; }));
    // A quarter of a second after "Done" the background is about half faded; at 0.25 + 0.35 = 0.6
    // s the screen is gone and the menu is active.
    RunSeconds(0.25f);
    EXPECT_NEAR(screen->backgroundImage->Alpha(), 0.5f, 0.1f);
    RunSeconds(0.35f);
    EXPECT_FALSE(screen);
    EXPECT_EQ(Scene::ActiveName(), "Menu");
    EXPECT_NE(EventSystem::Current(), nullptr);
}

// One manager watches the frame rate from the start to the end of the program, in the menu as in the first scene.
TEST(StartupScene, PlacesTheFrameRateManagerThatLivesOnInTheMenu) {
    const LogCapture log;
    RegisterContent();
    Scene::Load(0);
    RunFrames(2);
    const Ref<MobileFPSManager> manager = MobileFPSManager::Instance;
    ASSERT_TRUE(manager);
    EXPECT_EQ(Quality::VSyncCount(), 0);
    EXPECT_EQ(Screen::TargetFrameRate(), manager->targetFPS);
    EXPECT_EQ(log.Count("device detected → Quality="), 1);

    ASSERT_TRUE(RunUntil([] { return Scene::ActiveName() == "Menu"; }));
    EXPECT_TRUE(manager);
    // 120 frames of 0.05 s are six seconds at 20 fps, slow enough for long enough to make the
    // manager drop to its fallback.
    for (int frame = 0; frame < 20 * 6; ++frame) FrameLoop::Step(1.0f / 20.0f);
    EXPECT_EQ(Screen::TargetFrameRate(), manager->fallbackFPS);
    EXPECT_EQ(log.Count("[MobileFPSManager] Dropping to fallback FPS: 30"), 1);
    RunSeconds(2 * manager->checkInterval);
    EXPECT_EQ(Screen::TargetFrameRate(), manager->targetFPS);
    EXPECT_EQ(log.Count("[MobileFPSManager] Restoring target FPS: 60"), 1);
}
