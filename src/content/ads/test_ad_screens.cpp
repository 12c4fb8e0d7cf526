/*
 * Builds one canvas with a banner, an interstitial and a rewarded video, and registers it as a
 * template. The three start hidden, and AdDummyController on the canvas gets references to them
 * and to their buttons. The canvas itself stays active, so the controller can work while no screen
 * is visible.
 */
#include "content/ads/test_ad_screens.h"

#include "content/controls/control_widgets.h"
#include "content/kit/kit.h"
#include "engine/scene/object_template.h"
#include "platform/ads/providers/ad_dummy_controller.h"

using namespace Corvane;

namespace {

// High enough to draw over canvases with a lower order, as an advertisement would.
constexpr int kSortingOrder = 9999;
constexpr float kBannerHeight = 84.0f;

// A whole screen with a title and a player's frame where the advertisement would be.
Object& BuildScreen(kit::Parent parent, std::string name, std::string_view title, std::string_view picture) {
    const Image& screen = kit::Named(std::move(name), kit::Backdrop(parent, kit::kPanel));
    kit::Rays(screen, at::Center(0, 180, 1700, 1700), kWhite.WithAlpha(0.07f));
    kit::Ribbon(screen, title, kit::Tone::Violet, at::Center(0, 620, 860, 140));

    const Image& frame = kit::Panel(screen, at::Center(0, 180, 860, 540), kit::kLightPanel);
    // An inset of 28 in a frame of 860 by 540 leaves 804 by 484, so the glow of 460 still fits.
    const Image& display = kit::Card(frame, at::Fill(28), kit::kSky);
    kit::Picture(display, "ui/glow", at::Sized(460, 460), kWhite.WithAlpha(0.8f));
    kit::Icon(display, picture, at::Sized(300, 300));
    // Returned as an object because the controller switches whole screens, not single images.
    return kit::Hidden(screen).GetObject();
}

// The controller answers the touch and reads the gamepad, so the badge belongs to no group and only shows its icon.
Object& Badged(Button& button, GamepadButtonType type) {
    AddGamepadBadge(button, type, UIGamepadButtonTag::None);
    return button.GetObject();
}

// The caller chooses the height: the interstitial has this button alone at -320, while on the
// video it sits at -530, below the reward button.
Object& BuildCloseButton(kit::Parent parent, float y) {
    Button& button = kit::Button(parent, "CLOSE", kit::Tone::Red, at::Center(0, y, 440, kit::kButtonHeight));
    return Badged(kit::Named("Close Button", button), GamepadButtonType::B);
}

Object& BuildRewardButton(kit::Parent parent, float y) {
    Button& button = kit::Button(parent, "GET REWARD", kit::Tone::Green, at::Center(0, y, 680, kit::kMainButtonHeight));
    return Badged(kit::Named("Get Reward Button", button), GamepadButtonType::A);
}

Object& BuildTestAdScreens(Transform* parent) {
    Object& canvas = kit::ScreenCanvas(parent, "", kSortingOrder).GetObject();
    auto& controller = canvas.AddComponent<AdDummyController>();

    const Image& banner = kit::Named("Banner", kit::Backdrop(canvas, kit::kInk));
    // A backdrop covers its whole parent until this turns it into a band at the bottom edge.
    kit::Move(banner, at::BottomBand(0, kBannerHeight));
    kit::Label(banner, "TEST BANNER", 48, at::Fill());
    controller.bannerObject = kit::Hidden(banner).GetObject();
    // The rectangle is passed besides the object, so the controller can reach the banner's
    // placement as well as its visibility.
    controller.bannerRectTransform = RectOf(banner);

    Object& interstitial = BuildScreen(canvas, "Interstitial", "TEST INTERSTITIAL", "icons/play");
    controller.interstitialObject = interstitial;
    controller.interstitialCloseButton = BuildCloseButton(interstitial, -320);

    Object& video = BuildScreen(canvas, "Rewarded Video", "TEST REWARDED VIDEO", "icons/gift");
    controller.rewardedVideoObject = video;
    // The reward button takes the spot that the close button has on the interstitial, with 210
    // units between the middles of the two buttons here.
    controller.rewardedVideoRewardButton = BuildRewardButton(video, -320);
    controller.rewardedVideoCloseButton = BuildCloseButton(video, -530);
    return canvas;
}

}  // namespace

void RegisterTestAdScreens() {
    // The name comes from the controller's own constant, which keeps the registration and the
    // lookup in step.
    ObjectTemplate::Register(std::string(AdDummyController::kTemplateName), &BuildTestAdScreens);
}
