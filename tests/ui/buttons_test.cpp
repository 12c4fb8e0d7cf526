/*
 * Checks how buttons react to presses, taps and holds in different states. Some tests call the
 * pointer handlers directly to look between press and release, others send taps through the
 * scene's driver by the button's text. World buttons are reached by a ray from a screen point
 * instead. Counting ties a listener to a local counter, which must outlive the button's last
 * click.
 */
#include "engine/physics/collider.h"
#include "ui/buttons/hold_button.h"
#include "ui/buttons/world_space_button.h"
#include "ui/ui_scene.h"

using namespace Corvane;

namespace {

using Buttons = UIScene;

TEST_F(Buttons, APressShrinksInFiveFramesEvenWhilePaused) {
    ButtonExplorer& button = widgets::ExplorerButton(*ui, "FUSE", kit::Tone::Gold, at::Sized(400, 132));
    // A scale other than one shows that the press works relative to it: 2.0 shrinks by a twentieth
    // to 1.9. The release restores it at once, with no frame in between.
    button.GetTransform().SetLocalScale(2.0f);
    Time::SetScale(0.0f);
    RunFrames();

    button.OnPointerDown({});
    RunFrames(5);
    EXPECT_TRUE(IsNear(button.GetTransform().LocalScale(), Vector3(1.9f)));
    button.OnPointerUp({});
    EXPECT_TRUE(IsNear(button.GetTransform().LocalScale(), Vector3(2.0f)));
}

TEST_F(Buttons, ClicksFollowTheStateAndTheOnceRule) {
    ButtonExplorer& button = widgets::ExplorerButton(*ui, "FUSE", kit::Tone::Gold, at::Sized(400, 132));
    int clicks = 0;
    const Callback<> listener = Counting(clicks);
    button.AddListener(listener);
    // Adding the same listener again must not make it run twice, or a single tap would already
    // count 2.
    button.AddListener(listener);
    button.invokeOnce = true;

    button.SetState(false);
    button.OnPointerClick({});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.mainBg->GetMaterial(), GraphicMaterial::Grey);

    button.SetState(true);
    driver.Run("tap \"FUSE\" \n tap \"FUSE\"");
    EXPECT_EQ(clicks, 1);
    // Switching the button off and on lifts the invokeOnce block, so one more click gets through.
    button.SetActive(false);
    button.SetActive(true);
    driver.Run("tap \"FUSE\"");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, AHoldButtonReportsEveryPressButOneClick) {
    auto& button =
        kit::ButtonFace(*ui, "INFO", kit::Tone::Blue, at::Sized(400, 132)).face.GetObject().AddComponent<HoldButton>();
    int holds = 0;
    int releases = 0;
    int clicks = 0;
    button.AddHoldEvent(Counting(holds));
    button.AddReleaseEvent(Counting(releases));
    button.AddListener(Counting(clicks));

    button.SetState(false);
    driver.Run("hold \"INFO\" 1");
    EXPECT_EQ(clicks, 0);
    button.SetState(true);
    driver.Run("tap \"INFO\" \n tap \"INFO\"");
    // The hold on the disabled button and both taps each report a press and a release. Clicks need
    // an enabled button, and the second tap gives no further one.
    EXPECT_EQ(holds, 3);
    EXPECT_EQ(releases, 3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, TheNearestEnabledWorldButtonIsClicked) {
    const auto addButton = [](float distance, int& clicks) -> WorldSpaceButton& {
        Object& object = kit::Box(nullptr, "Sign", at::Sized(2, 2)).GetObject();
        object.GetTransform().SetPosition({0.0f, 0.0f, distance});
        object.AddComponent<Button>();
        object.AddComponent<BoxCollider>();
        auto& button = object.AddComponent<WorldSpaceButton>();
        // The collider has to be there before it can be fitted.
        button.FitCollider();
        button.AddOnClickListener(Counting(clicks));
        return button;
    };
    int farClicks = 0;
    int nearClicks = 0;
    addButton(20.0f, farClicks);
    const WorldSpaceButton& near = addButton(10.0f, nearClicks);

    const PointerEvent touch{.position = Screen::Size() * 0.5f};
    // The corner of the screen misses both signs, while the centre meets them one behind the
    // other.
    EXPECT_FALSE(WorldSpaceRaycaster::Raycast(Vector2(0.0f)));
    EXPECT_TRUE(WorldSpaceRaycaster::Raycast(touch));
    // With a pointer event the ray only marks the press; the click comes with OnPointerUp. The
    // overload that takes a bare position, used below, clicks without a release.
    EXPECT_EQ(nearClicks, 0);
    WorldSpaceRaycaster::OnPointerUp(touch);
    EXPECT_EQ(nearClicks, 1);

    // A disabled button must not block the ray, so the one behind it gets the click.
    near.SetActive(false);
    EXPECT_TRUE(WorldSpaceRaycaster::Raycast(touch.position));
    RunFrames(3);
    EXPECT_EQ(farClicks, 1);
    EXPECT_EQ(nearClicks, 1);
}

}  // namespace
