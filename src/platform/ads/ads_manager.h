#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/event.h"
#include "platform/ads/ad_types.h"

namespace Corvane {

class AdProviderHandler;
struct MonetizationSettings;

// The game's advertising. It gathers consent behind the loading screen, starts the selected providers, loads the first
// advertisements and paces the interstitials. Game code mostly needs one call:
//
//     AdsManager::ShowRewardBasedVideo({this, [this](bool isRewardDue) { ... }});
//
// Main thread only, but for CallEventInMainThread.
class AdsManager {
public:
    class AdEventExecutor;

    using AdvertisementCallback = Callback<bool>;
    using AdsModuleCallback = Callback<AdProvider>;
    using AdsEventsCallback = Callback<AdProvider, AdType>;
    using AdsBoolCallback = bool (*)();

    static constexpr int INIT_ATTEMPTS_AMOUNT = 30;
    static constexpr std::string_view FIRST_LAUNCH_PREFS = "FIRST_LAUNCH";

    static inline Event<AdProvider> AdProviderInitialized;
    static inline Event<AdProvider, AdType> AdLoaded;
    static inline Event<AdProvider, AdType> AdDisplayed;
    static inline Event<AdProvider, AdType> AdClosed;
    // An interstitial is shown only if all of these agree.
    static inline std::vector<AdsBoolCallback> InterstitialConditions;

    // The settings must last for the whole process.
    static void Init(const MonetizationSettings& monetizationSettings);
    static void TryToLoadFirstAds();

    // ---- Rewarded videos

    // Calls back at most once, never before it returns: with true when the reward is due, and with false when no video
    // could be shown or the player closed it early. A later request replaces one that is still waiting.
    static void ShowRewardBasedVideo(AdvertisementCallback callback, bool showErrorMessage = true);
    static bool IsRewardBasedVideoLoaded();
    static void RequestRewardBasedVideo();

    // ---- Interstitials and the banner, which run only while forced advertisements are enabled in the save

    static bool IsForcedAdEnabled();

    static void ShowInterstitial(AdvertisementCallback callback, bool ignoreConditions = false);
    static bool IsInterstitialLoaded();
    static void RequestInterstitial();
    // The next one is due after `time` seconds, or after the settings' pause.
    static void SetInterstitialDelayTime(float time);
    static void ResetInterstitialDelayTime();
    static bool CheckInterstitialTime();
    static bool CheckExtraInterstitialCondition();

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    // A disabled banner ignores ShowBanner.
    static void EnableBanner();
    static void DisableBanner();

    // ---- Consent

    static bool CanRequestAds();
    static ConsentRequirementStatus GetConsentStatus();
    static void ResetConsentState();
    // This platform has no tracking authorisation to ask for.
    static AuthorizationTrackingStatus GetIDFAStatus() { return AuthorizationTrackingStatus::NOT_DETERMINED; }
    static bool IsIDFADetermined() { return true; }

    // ---- Providers. One is enabled when the settings select it, active when it also has a handler.

    static bool IsModuleEnabled(AdProvider provider);
    static bool IsModuleActive(AdProvider provider);
    static bool IsModuleInititalized(AdProvider provider);
    static AdProviderHandler* GetAdProvider(AdProvider provider);  // null unless it is active
    // A new handler of every kind.
    static std::vector<std::unique_ptr<AdProviderHandler>> GetProviders();

    // ---- For the providers

    static void OnProviderInitialized(AdProvider provider);
    static void OnProviderAdLoaded(AdProvider provider, AdType type);
    static void OnProviderAdDisplayed(AdProvider provider, AdType type);
    static void OnProviderAdClosed(AdProvider provider, AdType type);
    static void ExecuteInterstitialCallback(bool result);
    static void ExecuteRewardVideoCallback(bool result);

    // From any thread: runs it in the main thread's next frame step.
    static void CallEventInMainThread(std::function<void()> callback);
};

}  // namespace Corvane
