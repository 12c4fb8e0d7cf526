/*
 * Loads and shows advertisements through AdService, and turns the service's events into reports
 * and callbacks of AdsManager. Interstitials and rewarded videos go round a loop: request, attach
 * a listener on loading, show, report the end, and request the next. A failed load of either goes
 * to HandleAdLoadFailure, which repeats the request after a delay. The app open advertisement has
 * its own path: it is loaded at the start, shown when the app returns to the foreground, and
 * replaced when it ends.
 */
#include "platform/ads/providers/ad_mob_handler.h"

#include "platform/ads/ads_log.h"
#include "platform/ads/on_main_thread.h"

namespace Corvane {
namespace {

constexpr double kSecondsPerHour = 3600.0;

// A notification that only writes a verbose line, with its arguments in the places of the format.
auto Logging(AdMobHandler* handler, std::string_view format) {
    // The lambda keeps only a view of the format, so the text must outlive the listener. The
    // callers pass string literals.
    return OnMainThread(handler, [format](const auto&... args) { VerboseAdsLog::Info(format, args...); });
}

template <class Ad>
void Discard(std::shared_ptr<Ad>& ad) {
    // The field is emptied before Destroy runs, so anything that Destroy sets off already finds no
    // advertisement here. The temporary pointer keeps the object alive until the call is over.
    if (ad) std::exchange(ad, nullptr)->Destroy();
}

BannerSize SizeOf(AdMobContainer::BannerPlacementType placement) {
    using enum AdMobContainer::BannerPlacementType;
    switch (placement) {
        case MediumRectangle: return BannerSize::MediumRectangle;
        case IABBanner: return BannerSize::FullBanner;
        case Leaderboard: return BannerSize::Leaderboard;
        default: return BannerSize::Standard;
    }
}

}  // namespace

void AdMobHandler::InitProviderAsync(SimpleBoolCallback onFinished) {
    AdService& service = AdService::Current();
    service.SetPauseOnBackground(true);
    // Set before Initialize, so the list is in place before the first advertisement is requested.
    service.SetTestDeviceIds(monetizationSettings->testDevices);
    service.Initialize(OnMainThread(this, [this, onFinished] {
        if (Container().UseAppOpenAd()) {
            LoadAppOpenAd();
            AdService::Current().SetAppStateListener(OnMainThread(this, &AdMobHandler::OnAppStateChanged));
        }
        // Readiness does not wait for the app open advertisement, whose load has only been
        // requested by now.
        onFinished(true);
    }));
}

// ---- The banner

void AdMobHandler::ShowBanner() {
    // Creates the banner on the first show and again after DestroyBanner. HideBanner keeps the
    // view, so showing it after that needs no new load.
    if (!bannerView) RequestBanner();
    bannerView->Show();
}

void AdMobHandler::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdMobHandler::DestroyBanner() {
    Discard(bannerView);
}

void AdMobHandler::RequestBanner() {
    Discard(bannerView);
    const BannerEdge edge =
        Container().GetBannerPosition() == BannerPosition::Top ? BannerEdge::Top : BannerEdge::Bottom;
    bannerView =
        AdService::Current().CreateBanner(Container().AndroidBannerID(), SizeOf(Container().BannerType()), edge);

    AdListener listener;
    listener.loaded = OnMainThread(this, [] {
        VerboseAdsLog::Info("[AdsManager]: Banner ad loaded");
        AdsManager::OnProviderAdLoaded(AdProvider::AdMob, AdType::Banner);
    });
    listener.loadFailed = OnMainThread(this, [](const std::string& error) {
        VerboseAdsLog::Error("[AdsManager]: Failed to load banner ad. Error: {0}", error);
    });
    listener.paid = Logging(this, "[AdsManager]: Banner ad paid {0} {1}");
    listener.clicked = Logging(this, "[AdsManager]: Banner ad clicked");
    listener.closed = OnMainThread(this, [] {
        VerboseAdsLog::Info("[AdsManager]: Banner ad closed");
        AdsManager::OnProviderAdClosed(AdProvider::AdMob, AdType::Banner);
    });
    // The listener goes in before Load, so that no result of the load can come ahead of it.
    bannerView->SetListener(std::move(listener));
    bannerView->Load();
}

// ---- Interstitials

void AdMobHandler::RequestInterstitial() {
    // The old advertisement goes before the new one is asked for, so IsInterstitialLoaded is false
    // until the next load succeeds.
    Discard(interstitial);
    AdService::Current().Load(AdFormat::Interstitial, Container().AndroidInterstitialID(),
                              OnMainThread(this, &AdMobHandler::OnInterstitialLoaded));
}

void AdMobHandler::OnInterstitialLoaded(const LoadedAd& ad, const std::string& error) {
    if (!ad) {
        // The counter is passed by reference, so it keeps its value from one failed attempt to the
        // next.
        HandleAdLoadFailure(AdType::Interstitial, error, interstitialRetryAttempt,
                            {this, &AdMobHandler::RequestInterstitial});
        return;
    }

    AdListener listener;
    listener.opened = OnMainThread(this, [] {
        VerboseAdsLog::Info("[AdsManager]: Interstitial ad opened");
        AdsManager::OnProviderAdDisplayed(AdProvider::AdMob, AdType::Interstitial);
    });
    listener.clicked = Logging(this, "[AdsManager]: Interstitial ad clicked");
    listener.closed = OnMainThread(this, &AdMobHandler::OnInterstitialClosed);
    ad->SetListener(std::move(listener));

    interstitial = ad;
    // A success starts the count afresh, so a later failure waits 4 seconds again and not the
    // longer delay that the last run of failures had reached.
    interstitialRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    AdsManager::OnProviderAdLoaded(ProviderType(), AdType::Interstitial);
}

void AdMobHandler::ShowInterstitial() {
    if (interstitial) interstitial->Show();
}

void AdMobHandler::OnInterstitialClosed() {
    VerboseAdsLog::Info("[AdsManager]: Interstitial ad closed");
    AdsManager::OnProviderAdClosed(ProviderType(), AdType::Interstitial);
    // An interstitial has nothing to earn, so its close counts as success.
    AdsManager::ExecuteInterstitialCallback(true);
    RequestInterstitial();
}

// ---- Rewarded videos

void AdMobHandler::RequestRewardedVideo() {
    // Nothing is discarded here, unlike in RequestInterstitial: OnRewardEarned makes this request
    // before the close of the video has been handled. The held video stays until
    // OnRewardedVideoLoaded puts the new one in its place.
    AdService::Current().Load(AdFormat::Rewarded, Container().AndroidRewardedVideoID(),
                              OnMainThread(this, &AdMobHandler::OnRewardedVideoLoaded));
}

void AdMobHandler::OnRewardedVideoLoaded(const LoadedAd& ad, const std::string& error) {
    if (!ad) {
        RetryRewardedVideo(error);
        return;
    }

    AdListener listener;
    listener.opened = Logging(this, "[AdsManager]: Rewarded video opened");
    listener.clicked = Logging(this, "[AdsManager]: Rewarded video clicked");
    listener.showFailed = OnMainThread(this, &AdMobHandler::OnRewardedVideoFailedToShow);
    listener.closed = OnMainThread(this, &AdMobHandler::OnRewardedVideoClosed);
    ad->SetListener(std::move(listener));

    rewardBasedVideo = ad;
    rewardedRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    AdsManager::OnProviderAdLoaded(ProviderType(), AdType::RewardedVideo);
}

void AdMobHandler::ShowRewardedVideo() {
    if (rewardBasedVideo) rewardBasedVideo->Show(OnMainThread(this, &AdMobHandler::OnRewardEarned));
}

void AdMobHandler::OnRewardEarned() {
    // Tells OnRewardedVideoClosed that this video has been answered and the next one requested.
    isRewardEarned = true;
    AdsManager::OnProviderAdDisplayed(ProviderType(), AdType::RewardedVideo);
    AdsManager::ExecuteRewardVideoCallback(true);
    VerboseAdsLog::Info("[AdsManager]: Rewarded video completed");
    RequestRewardedVideo();
}

void AdMobHandler::OnRewardedVideoClosed() {
    VerboseAdsLog::Info("[AdsManager]: Rewarded video closed");
    AdsManager::OnProviderAdClosed(ProviderType(), AdType::RewardedVideo);
    // Reads the flag and clears it for the next video. After a reward, the requester has already
    // had true and the next load is under way, so going on would add a false and a second request.
    // Without one, both steps are still due, and they follow here.
    if (std::exchange(isRewardEarned, false)) return;
    AdsManager::ExecuteRewardVideoCallback(false);
    RequestRewardedVideo();
}

void AdMobHandler::OnRewardedVideoFailedToShow(const std::string& error) {
    // A video that cannot be shown brings no close to answer the requester, so the answer is given
    // here.
    AdsManager::ExecuteRewardVideoCallback(false);
    // Asks for another video by way of the delayed retry. The load that brought this one set the
    // count back to 1, so the wait is normally 4 seconds.
    RetryRewardedVideo(error);
}

void AdMobHandler::RetryRewardedVideo(const std::string& error) {
    HandleAdLoadFailure(AdType::RewardedVideo, error, rewardedRetryAttempt,
                        {this, &AdMobHandler::RequestRewardedVideo});
}

// ---- The advertisement on returning to the foreground. Once one has shown, the banner stays off.

void AdMobHandler::LoadAppOpenAd() {
    Discard(appOpenAd);
    Log::Info("[AdsManager]: Loading the app open ad.");
    AdService::Current().Load(AdFormat::AppOpen, Container().AndroidAppOpenAdID(),
                              OnMainThread(this, &AdMobHandler::OnAppOpenAdLoaded));
}

void AdMobHandler::OnAppOpenAdLoaded(const LoadedAd& ad, const std::string& error) {
    if (!ad) {
        Log::Error("[AdsManager]: App open ad failed to load with error: {0}", error);
        return;
    }

    AdListener listener;
    listener.opened = Logging(this, "[AdsManager]: App open ad opened.");
    listener.clicked = Logging(this, "[AdsManager]: App open ad clicked.");
    listener.impression = Logging(this, "[AdsManager]: App open ad recorded an impression.");
    listener.paid = Logging(this, "[AdsManager]: App open ad paid {0} {1}.");
    listener.closed = OnMainThread(this, [this] {
        VerboseAdsLog::Info("[AdsManager]: App open ad closed.");
        OnAppOpenAdEnded();
    });
    listener.showFailed = OnMainThread(this, [this](const std::string& reason) {
        VerboseAdsLog::Error("[AdsManager]: App open ad failed to open with error: {0}", reason);
        OnAppOpenAdEnded();
    });
    ad->SetListener(std::move(listener));

    appOpenAd = ad;
    // Counted from the moment of loading, not of the request: a setting of 4 hours gives 4 * 3600
    // = 14400 seconds from now.
    appOpenAdExpireTime = Calendar::UtcNow().AddSeconds(Container().AppOpenAdExpirationHoursTime() * kSecondsPerHour);
}

// Reached both by a close and by a failure to show. Either way the advertisement is used up, and
// LoadAppOpenAd discards it before asking for another.
void AdMobHandler::OnAppOpenAdEnded() {
    LoadAppOpenAd();
    AdsManager::DisableBanner();
}

bool AdMobHandler::IsAppOpenAdAvailable() const {
    // The null check comes first, as the rest needs an advertisement. UTC keeps a change of time
    // zone from moving the expiry.
    return appOpenAd && appOpenAd->CanShow() && Calendar::UtcNow() < appOpenAdExpireTime;
}

void AdMobHandler::OnAppStateChanged(AppState appState) {
    const bool isForeground = appState == AppState::Foreground;
    const std::string_view stateName = isForeground ? "Foreground" : "Background";
    VerboseAdsLog::Info("[AdsManager]: App State changed to : {0}", stateName);
    VerboseAdsLog::Info("[AdsManager]: State: {0}; CanShow: {1}", stateName, appOpenAdCanShow);

    // IsAppOpenAdAvailable also proves that the pointer is set, which the Show below relies on.
    if (isForeground && appOpenAdCanShow && IsAppOpenAdAvailable()) {
        appOpenAd->Show();
        AdsManager::DisableBanner();
    }
    appOpenAdCanShow = true;
}

}  // namespace Corvane
