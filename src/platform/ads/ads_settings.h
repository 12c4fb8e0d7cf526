/*
 * Holds the advertising choices and their defaults as plain data with read-only getters.
 * AdsManager keeps a pointer to the settings rather than a copy and reads them throughout the run.
 * The provider choices decide which handlers are started, the consent switches which loading tasks
 * come before that, and the delays how interstitials are paced. The request code also reaches the
 * three provider fields directly, by pointer to member.
 */
#pragma once

#include "engine/device/consent_service.h"
#include "platform/ads/ad_containers.h"

ENUM_NAMES(ConsentDebugRegion, Disabled, Regulated, Unregulated)

namespace Corvane {

// Which provider serves each kind of advertisement, how often, and what the player is asked first.
struct AdsSettings {
    // With these three defaults only the dummy handler is started.
    AdProvider bannerType = AdProvider::Dummy;
    AdProvider interstitialType = AdProvider::Dummy;
    AdProvider rewardedVideoType = AdProvider::Dummy;
    // When false, the providers still start, but the first requests wait for the game to make
    // them, for instance through TryToLoadFirstAds.
    bool loadAdsOnStart = true;

    float interstitialFirstStartDelay = 40.0f;  // seconds, on the first launch ever
    float interstitialStartDelay = 40.0f;       // seconds, on later launches
    // The pause also starts again when a rewarded video is displayed or closed, and after each
    // automatic attempt.
    float interstitialShowingDelay = 30.0f;     // seconds between two
    bool autoShowInterstitial = false;

    // At zero or below there is no panel and the advertisement is shown at once.
    float loadingAdDuration = 0.0f;  // seconds for which the loading panel comes first
    std::string loadingMessage = "Ad is loading..";

    bool isUMPEnabled = true;  // gather consent before any provider starts
    bool umpTagForUnderAgeOfConsent = false;
    bool umpDebugMode = false;
    // Passed on only while umpDebugMode is true.
    ConsentDebugRegion umpDebugRegion = ConsentDebugRegion::Disabled;

    bool isIDFAEnabled = false;  // ask for leave to track, where the platform has that
    std::string trackingDescription = "Your data will be used to deliver personalized ads to you.";

    AdMobContainer adMobContainer;
    TorvelAdsLegacyContainer torvelAdsContainer;
    LevelPlayContainer levelPlayContainer;
    AdDummyContainer dummyContainer;

    FIELDS(bannerType, interstitialType, rewardedVideoType, loadAdsOnStart, interstitialFirstStartDelay,
           interstitialStartDelay, interstitialShowingDelay, autoShowInterstitial, loadingAdDuration, loadingMessage,
           isUMPEnabled, umpTagForUnderAgeOfConsent, umpDebugMode, umpDebugRegion, isIDFAEnabled, trackingDescription,
           adMobContainer, torvelAdsContainer, levelPlayContainer, dummyContainer)

    AdProvider BannerType() const { return bannerType; }
    AdProvider InterstitialType() const { return interstitialType; }
    AdProvider RewardedVideoType() const { return rewardedVideoType; }
    bool LoadAdsOnStart() const { return loadAdsOnStart; }
    float InterstitialFirstStartDelay() const { return interstitialFirstStartDelay; }
    float InterstitialStartDelay() const { return interstitialStartDelay; }
    float InterstitialShowingDelay() const { return interstitialShowingDelay; }
    bool AutoShowInterstitial() const { return autoShowInterstitial; }
    float LoadingAdDuration() const { return loadingAdDuration; }
    const std::string& LoadingMessage() const { return loadingMessage; }
    bool IsUMPEnabled() const { return isUMPEnabled; }
    bool UMPTagForUnderAgeOfConsent() const { return umpTagForUnderAgeOfConsent; }
    bool UMPDebugMode() const { return umpDebugMode; }
    ConsentDebugRegion UMPDebugRegion() const { return umpDebugRegion; }
    bool IsIDFAEnabled() const { return isIDFAEnabled; }
    const std::string& TrackingDescription() const { return trackingDescription; }
    const AdMobContainer& GetAdMobContainer() const { return adMobContainer; }
    const TorvelAdsLegacyContainer& TorvelAdsContainer() const { return torvelAdsContainer; }
    const LevelPlayContainer& GetLevelPlayContainer() const { return levelPlayContainer; }
    const AdDummyContainer& DummyContainer() const { return dummyContainer; }

    // One match is enough: with a Dummy banner and AdMob for the other two kinds, both providers
    // are selected.
    bool IsSelected(AdProvider provider) const {
        return bannerType == provider || interstitialType == provider || rewardedVideoType == provider;
    }
    bool IsDummyEnabled() const { return IsSelected(AdProvider::Dummy); }
};

}  // namespace Corvane
