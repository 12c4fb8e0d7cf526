/*
 * Declares the handler for AdMob, which holds at most one advertisement of each format. The
 * Request and Load methods ask the service, the On methods take its answers, and the pointers
 * below carry the result to the Show methods.
 */
#pragma once

#include "engine/device/ad_service.h"
#include "engine/scene/calendar.h"
#include "platform/ads/providers/ad_provider_handler.h"

namespace Corvane {

// Drives the device's advertising service. The service answers on its own thread, so everything that it is handed
// goes through OnMainThread.
class AdMobHandler : public AdProviderHandler {
public:
    AdMobHandler() : AdProviderHandler(AdProvider::AdMob) {}

    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    void RequestInterstitial() override;
    void ShowInterstitial() override;
    // Holding an advertisement is not enough: it must also say that it can still be shown.
    bool IsInterstitialLoaded() const override { return interstitial && interstitial->CanShow(); }

    void RequestRewardedVideo() override;
    void ShowRewardedVideo() override;
    bool IsRewardedVideoLoaded() const override { return rewardBasedVideo && rewardBasedVideo->CanShow(); }

private:
    using LoadedAd = std::shared_ptr<FullScreenAd>;

    // Needs LinkSettings to have run, since adsSettings is null until then.
    const AdMobContainer& Container() const { return adsSettings->GetAdMobContainer(); }

    void InitProviderAsync(SimpleBoolCallback onFinished) override;
    // Replaces any banner that exists.
    void RequestBanner();

    void OnInterstitialLoaded(const LoadedAd& ad, const std::string& error);
    void OnInterstitialClosed();

    void OnRewardedVideoLoaded(const LoadedAd& ad, const std::string& error);
    void OnRewardEarned();
    void OnRewardedVideoClosed();
    void OnRewardedVideoFailedToShow(const std::string& error);
    void RetryRewardedVideo(const std::string& error);

    void LoadAppOpenAd();
    void OnAppOpenAdLoaded(const LoadedAd& ad, const std::string& error);
    void OnAppOpenAdEnded();
    bool IsAppOpenAdAvailable() const;
    void OnAppStateChanged(AppState appState);

    // Null until the first ShowBanner, and again after DestroyBanner.
    std::shared_ptr<BannerView> bannerView;
    LoadedAd interstitial;
    // Replaced when the next video loads, not when it is requested.
    LoadedAd rewardBasedVideo;
    bool isRewardEarned = false;  // by the video that is showing
    LoadedAd appOpenAd;
    // Means something only while appOpenAd is set.
    DateTime appOpenAdExpireTime;
    bool appOpenAdCanShow = true;
};

}  // namespace Corvane
