/*
 * Builds the page for trying out advertisements from bare widgets and checks what it shows for a
 * disabled banner and a dummy rewarded video. The game's own start has to reach the menu before
 * the page is wired, and then the page's methods are called as its buttons would call them.
 */
#include <gmock/gmock.h>

#include "content/content.h"
#include "content/kit/kit.h"
#include "engine/scene/scene.h"
#include "platform/ads/ads_manager.h"
#include "platform/diagnostics/ads_manager_example_script.h"
#include "support/frames.h"

namespace Corvane {
namespace {

AdsManagerExampleScript& BuildPage() {
    const Canvas& canvas = kit::ScreenCanvas(nullptr, "Advertisement Trials");
    auto& page = canvas.GetObject().AddComponent<AdsManagerExampleScript>();
    // The list holds pointers to elements of the page's vectors. Each vector grows only once here;
    // a second emplace_back on the same one could move its elements and leave the earlier pointer
    // dangling.
    for (Ref<Button>* button :
         {&page.logOpenButton, &page.logCloseButton, &page.umpResetButton, &page.umpStatusButton,
          &page.umpRequirementButton, &page.bannerButtons.emplace_back(), &page.rewardVideoButtons.emplace_back()}) {
        *button = kit::TextButton(canvas, "Button", at::Fill());
    }
    for (Ref<Text>* text :
         {&page.logText, &page.bannerTitleText, &page.interstitialTitleText, &page.rewardVideoTitleText}) {
        *text = kit::Label(canvas, "", 40, at::Fill());
    }
    page.logPanelObject = kit::Box(canvas, "Log").GetObject();
    page.levelPlayObject = kit::Box(canvas, "Provider Tools").GetObject();
    return page;
}

TEST(AdsManagerExampleTest, ShowsTheProvidersAndTheLogNewestFirst) {
    RegisterContent();
    Scene::Load(0);
    ASSERT_TRUE(RunUntil([] { return Scene::ActiveName() == "Menu"; }));
    Ref<AdsManagerExampleScript> page;
    Scene::Wire([&] { page = BuildPage(); });
    RunFrames();

    EXPECT_EQ(page->bannerTitleText->GetText(), "Banner (Disable)");
    EXPECT_FALSE(page->bannerButtons[0]->IsInteractable());
    EXPECT_EQ(page->rewardVideoTitleText->GetText(), "Rewarded Video (Dummy)");
    EXPECT_TRUE(page->rewardVideoButtons[0]->IsInteractable());

    // The video is not there at once, so the status is asked for only after the wait; otherwise
    // the log would not say that it is loaded.
    page->RequestRewardedVideoButton();
    ASSERT_TRUE(RunUntil(&AdsManager::IsRewardBasedVideoLoaded));
    page->RewardedVideoStatusButton();
    page->umpStatusButton->onClick();
    // The UMP line was logged last and has to come first. The dots match the square brackets, and
    // any word passes as the status.
    EXPECT_THAT(page->logText->GetText(), testing::ContainsRegex("^UMP Status: \\w+\n.AdsManager.: RV is loaded\n"));
}

}  // namespace
}  // namespace Corvane
