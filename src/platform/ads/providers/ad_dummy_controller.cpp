#include "platform/ads/providers/ad_dummy_controller.h"

#include "engine/canvas/events/event_trigger.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object_template.h"
#include "platform/ads/ads_manager.h"

namespace Corvane {

AdDummyController& AdDummyController::CreateObject() {
    Object& object = ObjectTemplate::Named(kTemplateName).Instantiate();
    object.KeepAcrossScenes();
    return *object.GetComponent<AdDummyController>();
}

void AdDummyController::Init(const AdsSettings& settings) {
    OnPress(*interstitialCloseButton, {this, &AdDummyController::CloseInterstitial});
    OnPress(*rewardedVideoCloseButton, {this, [this] { CloseRewardedVideo(false); }});
    OnPress(*rewardedVideoRewardButton, {this, [this] { CloseRewardedVideo(true); }});

    const float edge = settings.dummyContainer.bannerPosition == BannerPosition::Top ? 1.0f : 0.0f;
    bannerRectTransform->SetPivot({0.5f, edge});
    bannerRectTransform->SetAnchors({0.0f, edge}, {1.0f, edge});
    bannerRectTransform->SetAnchoredPosition(Vector2(0.0f));
}

void AdDummyController::OnPress(Object& button, Callback<> action) {
    auto& pressed = button.GetOrAddComponent<EventTrigger>().On(EventTriggerType::PointerDown);
    pressed.Add(this, [action = std::move(action)](const PointerEvent& /*event*/) { action(); });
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
