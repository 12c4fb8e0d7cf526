/*
 * Answers requests without waiting: a request sets a flag and reports the advertisement loaded,
 * and showing one activates a screen of the controller and reports it displayed. The controller
 * reports the close of the two full screens, when the player answers them. The banner has no such
 * answer, so HideBanner reports its close here.
 */
#include "platform/ads/providers/ad_dummy_handler.h"

#include "platform/ads/ads_log.h"
#include "platform/ads/providers/ad_dummy_controller.h"

namespace Corvane {

void AdDummyHandler::InitProviderAsync(SimpleBoolCallback onFinished) {
    VerboseAdsLog::Info("[AdsManager]: Dummy Ads is trying to initialize!");
    if (adsSettings->IsDummyEnabled()) {
        dummyController = AdDummyController::CreateObject();
        dummyController->Init(*adsSettings);
    }
    VerboseAdsLog::Info("[AdsManager]: Dummy Ads initialization complete");
    // This runs before InitProviderAsync returns, so the wait in InitAsync ends without a frame
    // passing.
    onFinished(true);
}

void AdDummyHandler::ShowBanner() {
    dummyController->bannerObject->SetActive(true);
    AdsManager::OnProviderAdDisplayed(ProviderType(), AdType::Banner);
}

void AdDummyHandler::HideBanner() {
    dummyController->bannerObject->SetActive(false);
    AdsManager::OnProviderAdClosed(ProviderType(), AdType::Banner);
}

void AdDummyHandler::RequestInterstitial() {
    isInterstitialLoaded = true;
    AdsManager::OnProviderAdLoaded(ProviderType(), AdType::Interstitial);
}

void AdDummyHandler::ShowInterstitial() {
    dummyController->interstitialObject->SetActive(true);
    AdsManager::OnProviderAdDisplayed(ProviderType(), AdType::Interstitial);
}

void AdDummyHandler::RequestRewardedVideo() {
    isRewardVideoLoaded = true;
    AdsManager::OnProviderAdLoaded(ProviderType(), AdType::RewardedVideo);
}

void AdDummyHandler::ShowRewardedVideo() {
    dummyController->rewardedVideoObject->SetActive(true);
    AdsManager::OnProviderAdDisplayed(ProviderType(), AdType::RewardedVideo);
}

}  // namespace Corvane
