/*
 * Runs pages, the overlay and the safe area through UIController in simulated time and checks what
 * a player could see or tap. The Pages fixture builds two fading pages while it is constructed,
 * and a test calls Start once it has changed the scene or the screen to its needs. Showing or
 * hiding a page starts its fade, and the fade's callback tells the controller that the page is
 * open or closed, which in turn releases the callback given to HidePage. The waits are therefore
 * chosen to outlast the 0.3 second fades.
 */
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/graphics/raw_image.h"
#include "ui/overlay/overlay_panels.h"
#include "ui/ui_scene.h"
#include "ui/widgets/ui_animations.h"

using namespace Corvane;

namespace {

// Fades in real time, and has one button.
class FadingPage : public UIPage {
public:
    Ref<Button> button;
    int shows = 0;

    void Init() override { fade = UIFadeAnimation(*this); }
    void PlayShowAnimation() override {
        // Counts the animations started, so a test can tell an ignored ShowPage from one that
        // began again.
        ++shows;
        // The controller learns that the page is open only through this callback, at the end of
        // the fade.
        fade.Show(0.3f, 0.0f, false, {this, [this] { UIController::OnPageOpened(this); }});
    }
    void PlayHideAnimation() override {
        fade.Hide(0.3f, 0.0f, false, {this, [this] { UIController::OnPageClosed(this); }});
    }

private:
    UIFadeAnimation fade;
};

class Home : public FadingPage {};
class Shop : public FadingPage {};

class Pages : public UIScene {
protected:
    // Runs from the initializers of home and shop, so ui must already be set by the base
    // constructor, and the pages exist before Start initializes them.
    template <class T>
    T& AddPage(const std::string& buttonText) {
        const auto parts = widgets::Page<T>(*ui, "Page");
        parts.page.button = kit::Button(parts.safeArea, buttonText, kit::Tone::Green, at::Sized(500, 180));
        return parts.page;
    }

    void Start() {
        ui->Init();
        ui->InitPages();
    }

    Home& home = AddPage<Home>("TO SHOP");
    Shop& shop = AddPage<Shop>("TO HOME");
};

template <class From, class To>
void SwapUnderOverlay() {
    // The steps are nested so that each waits for the one before: cover for 0.5 s, close the old
    // page for 0.3 s, then open the new page while the overlay clears for 0.5 s. A swap takes
    // about 1.3 s.
    Overlay::Show(0.5f, [] {
        UIController::HidePage<From>([] {
            UIController::ShowPage<To>();
            Overlay::Hide(0.5f);
        });
    });
}

struct CoverCase {
    float timeScale;
    bool hasOwnPanel;
};

class PagesUnderOverlay : public Pages, public testing::WithParamInterface<CoverCase> {};

TEST_P(PagesUnderOverlay, OpenAndCloseWhileItSwallowsTaps) {
    // This has to happen before Start, after which a temporary overlay is expected in place of the
    // destroyed one.
    if (!GetParam().hasOwnPanel) DestroyNow(Scene::FindObject("Overlay"));
    Start();
    EXPECT_EQ(Scene::FindObject("[TEMP OVERLAY]") == nullptr, GetParam().hasOwnPanel);
    Time::SetScale(GetParam().timeScale);
    home.button->onClick.Add(&SwapUnderOverlay<Home, Shop>);
    shop.button->onClick.Add(&SwapUnderOverlay<Shop, Home>);
    UIController::ShowPage<Home>();

    driver.Run("wait 0.5 \n tap \"TO SHOP\" \n wait 0.1");
    EXPECT_FALSE(CanTap(*home.button));
    // The new page opens about 0.8 s after the tap, and 0.1 s of that has passed, so a limit of 1
    // s is enough.
    ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Shop>(); }, 1.0f));
    EXPECT_FALSE(UIController::IsDisplayed<Home>());
    // The shop is displayed by now, but the overlay has only begun to clear and still takes the
    // taps.
    EXPECT_FALSE(CanTap(*shop.button));

    driver.Run(R"(expect text "TO HOME"
                  expect no text "TO SHOP"
                  tap "TO HOME"
                  wait 1.5
                  expect text "TO SHOP")");
    EXPECT_TRUE(CanTap(*home.button));
    EXPECT_FALSE(UIController::IsDisplayed<Shop>());
}

// A time scale of 0 stands for a paused game, in which the swap must still finish.
INSTANTIATE_TEST_SUITE_P(, PagesUnderOverlay,
                         testing::Values(CoverCase{1.0f, true}, CoverCase{0.0f, true}, CoverCase{0.0f, false}));

TEST_F(Pages, AClosingPageTakesNoInputAndCannotBeShown) {
    Start();
    int closed = 0;
    UIController::HidePage<Home>(Counting(closed));
    EXPECT_EQ(closed, 1) << "a hidden page calls back at once";

    UIController::ShowPage<Home>();
    RunSeconds(0.5f);
    // The page is still closing when ShowPage follows, so that call is dropped: shows stays at 1
    // and the close callback still arrives.
    UIController::HidePage<Home>(Counting(closed));
    UIController::ShowPage<Home>();
    EXPECT_FALSE(CanTap(*home.button));
    RunSeconds(0.5f);
    EXPECT_EQ(home.shows, 1);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(home.GetCanvas()->IsEnabled());
}

TEST_F(Pages, TheLatestCloseCallbackWinsAndMayCloseAnotherPage) {
    Start();
    int first = 0;
    int second = 0;
    const auto showBoth = [] {
        UIController::ShowPage<Home>();
        UIController::ShowPage<Shop>();
        RunSeconds(0.5f);
    };

    showBoth();
    UIController::HidePage<Home>(Counting(first));
    UIController::HidePage<Shop>(Counting(second));
    RunSeconds(0.5f);
    // Both pages close, but the second HidePage replaced the callback of the first, so only the
    // latest one runs.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    showBoth();
    // Here the second page is closed from inside the first one's callback. The callback set by
    // that inner call has to survive the return of the outer one. Two fades of 0.3 s fit into the
    // 1 s run.
    UIController::HidePage<Home>(Unowned([&] { UIController::HidePage<Shop>(Counting(second)); }));
    RunSeconds(1.0f);
    EXPECT_EQ(second, 2);
}

TEST_F(Pages, ReportsDuplicateAndMissingPages) {
    const LogCapture log;
    AddPage<Home>("TWIN");
    Start();
    EXPECT_TRUE(log.Has("Page Home is already added"));
    EXPECT_EQ(UIController::GetPage<Home>(), &home);

    // Pages are looked up by their exact type, so FadingPage is missing although Home and Shop
    // derive from it. This adds the second error to that of the twin.
    UIController::ShowPage<FadingPage>();
    EXPECT_EQ(log.errors.size(), 2U);
    EXPECT_EQ(UIController::GetPage<FadingPage>(), nullptr);
}

TEST_F(Pages, SafeAreasAvoidTheNotchAndTheBanner) {
    Screen::SetSize(500, 1000);
    Screen::SetSafeArea(Rect{50, 10, 400, 890});
    NotchSaveArea::Refresh();  // as an earlier scene on the same screen would have
    DestroyNow(shop.GetObject());
    Start();
    const RectTransform& safe = *RectOf(*home.button).ParentRect();
    // The anchors are shares of the screen: 50/500 and 10/1000 at the lower corner, (50+400)/500
    // and (10+890)/1000 at the upper one.
    EXPECT_TRUE(IsNear(safe.AnchorMin(), {0.1f, 0.01f}));
    EXPECT_TRUE(IsNear(safe.AnchorMax(), {0.9f, 0.9f}));

    // Without conformY the vertical insets of the safe area no longer count, so the top returns to
    // 1 and the band alone sets the bottom. The horizontal anchors stay.
    ui->notchSaveArea.conformY = false;
    NotchSaveArea::needsBannerBand = [] { return true; };
    NotchSaveArea::Refresh(true);
    EXPECT_TRUE(IsNear(safe.AnchorMin(), {0.1f, 0.09f}));
    EXPECT_TRUE(IsNear(safe.AnchorMax(), {0.9f, 1.0f}));
}

TEST_F(Pages, HidingTheOverlayDropsAnUnfinishedShow) {
    Start();
    int shown = 0;
    int hidden = 0;
    Overlay::Show(1.0f, Counting(shown), true);
    RunSeconds(0.5f);
    Overlay::Hide(0.2f, Counting(hidden));
    // Outlasts the 0.5 s that the show had left as well as the hide, so a show callback that
    // survived would be counted.
    RunSeconds(1.0f);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Scene::FindObject("Overlay")->GetComponent<Canvas>()->IsEnabled());
}

TEST_F(Pages, TheSwapPanelCoversATabletWithItsOpaqueStretch) {
    Screen::SetSize(750, 1000);
    DestroyNow(Scene::FindObject("Overlay"));
    const Canvas& canvas = kit::PageCanvas(*ui, "Swap");
    auto& panel = canvas.GetObject().AddComponent<SwapOverlayPanel>();
    panel.image = kit::Box(canvas, "Gradient", at::Sized(1, 1)).GetObject().AddComponent<RawImage>();
    // The gradient is opaque from 0.25 to 0.75, which is half of it. Along the expected height of
    // 3840 that makes 1920 units of solid black.
    panel.gradient.keys = {{0.0f, kClear}, {0.25f, kBlack}, {0.75f, kBlack}, {1.0f, kClear}};
    Start();
    EXPECT_EQ(UIController::GetCanvasScaler()->MatchWidthOrHeight(), 1.0f);
    EXPECT_TRUE(IsNear(RectOf(*panel.image).Size(), {1450.0f, 3840.0f}));
}

}  // namespace
