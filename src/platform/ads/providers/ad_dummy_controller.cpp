/*
 * Turns presses on the test screens, by pointer or by gamepad, into reports to AdsManager. Both
 * inputs end in CloseInterstitial or CloseRewardedVideo, which run the requester's callback, hide
 * the screen and then report the close. AdDummyHandler opens a screen by activating its object, so
 * OnLateFrame reads the active flags each frame to learn whether one is up.
 */
#include "platform/ads/providers/ad_dummy_controller.h"

#include "engine/canvas/rect_transform.h"
#include "engine/input/gamepad.h"
#include "engine/scene/object_template.h"
#include "platform/ads/ads_manager.h"
#include "platform/controls/gamepad_control.h"
#include "ui/ui_extensions.h"

namespace Corvane {

AdDummyController& AdDummyController::CreateObject() {
    Object& object = ObjectTemplate::Named(kTemplateName).Instantiate();
    object.KeepAcrossScenes();
    return *object.GetComponent<AdDummyController>();
}

void AdDummyController::Init(const AdsSettings& settings) {
    constexpr EventTriggerType kPress = EventTriggerType::PointerDown;
    AddEvent(*interstitialCloseButton, kPress, {this, [this](const PointerEvent&) { CloseInterstitial(); }});
    AddEvent(*rewardedVideoCloseButton, kPress, {this, [this](const PointerEvent&) { CloseRewardedVideo(false); }});
    AddEvent(*rewardedVideoRewardButton, kPress, {this, [this](const PointerEvent&) { CloseRewardedVideo(true); }});

    // Top gives an edge of 1: pivot (0.5, 1) and anchors (0, 1) to (1, 1), so the banner spans the
    // width and hangs from the top. Bottom does the same with 0.
    const float edge = settings.DummyContainer().GetBannerPosition() == BannerPosition::Top ? 1.0f : 0.0f;
    bannerRectTransform->SetPivot({0.5f, edge});
    bannerRectTransform->SetAnchors({0.0f, edge}, {1.0f, edge});
    bannerRectTransform->SetAnchoredPosition(Vector2(0.0f));
}

// Late in the frame, so that the press that opens a screen does not answer it, and the one that answers it does not
// reach the page behind.
void AdDummyController::OnLateFrame() {
    const Gamepad* gamepad = Gamepad::Current();
    // The flag still holds what the previous frame set, since it is renewed only after this check.
    if (gamepad && GamepadControl::AreButtonsWithheld()) AnswerWith(*gamepad);
    GamepadControl::WithholdButtons(interstitialObject->IsActiveSelf() || rewardedVideoObject->IsActiveSelf());
}

void AdDummyController::AnswerWith(const Gamepad& gamepad) {
    const bool takesReward = gamepad.Get(GamepadButton::A).wasPressed;
    const bool closes = gamepad.Get(GamepadButton::B).wasPressed;
    if (rewardedVideoObject->IsActiveSelf()) {  // it lies over an interstitial
        // When A and B are pressed in the same frame, the reward wins.
        if (takesReward || closes) CloseRewardedVideo(takesReward);
    } else if (closes && interstitialObject->IsActiveSelf()) {
        CloseInterstitial();
    }
}

void AdDummyController::CloseInterstitial() {
    AdsManager::ExecuteInterstitialCallback(true);
    interstitialObject->SetActive(false);
    AdsManager::OnProviderAdClosed(AdProvider::Dummy, AdType::Interstitial);
}

void AdDummyController::CloseRewardedVideo(bool isRewardDue) {
    AdsManager::ExecuteRewardVideoCallback(isRewardDue);
    rewardedVideoObject->SetActive(false);
    AdsManager::OnProviderAdClosed(AdProvider::Dummy, AdType::RewardedVideo);
}

}  // namespace Corvane
