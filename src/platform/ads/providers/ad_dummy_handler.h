#pragma once

#include "platform/ads/providers/ad_provider_handler.h"

namespace Corvane {

class AdDummyController;

// The built-in test provider. Its advertisements load at once, stay loaded, and are the screens of AdDummyController.
class AdDummyHandler : public AdProviderHandler {
public:
    AdDummyHandler() : AdProviderHandler(AdProvider::Dummy) {}

    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override { HideBanner(); }

    void RequestInterstitial() override;
    void ShowInterstitial() override;
    bool IsInterstitialLoaded() const override { return isInterstitialLoaded; }

    void RequestRewardedVideo() override;
    void ShowRewardedVideo() override;
    bool IsRewardedVideoLoaded() const override { return isRewardVideoLoaded; }

private:
    void InitProviderAsync(SimpleBoolCallback onFinished) override;

    Ref<AdDummyController> dummyController;
    bool isInterstitialLoaded = false;
    bool isRewardVideoLoaded = false;
};

}  // namespace Corvane
