#include <gtest/gtest.h>

#include "content/content.h"
#include "core/save/save_controller.h"
#include "core/values/core.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/scene.h"
#include "support/frames.h"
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
    RunSeconds(0.25f);
    EXPECT_NEAR(screen->backgroundImage->Alpha(), 0.5f, 0.1f);
    RunSeconds(0.35f);
    EXPECT_FALSE(screen);
    EXPECT_EQ(Scene::ActiveName(), "Menu");
    EXPECT_NE(EventSystem::Current(), nullptr);
}
