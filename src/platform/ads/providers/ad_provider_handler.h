#pragma once

#include "core/values/simple_callbacks.h"
#include "engine/scene/routine.h"
#include "platform/ads/ads_manager.h"
#include "platform/ads/monetization.h"

namespace Corvane {

// Connects AdsManager to one source of advertisements. The manager holds the requester's callback; a handler reports
// what happens through the manager's operations for providers, always on the main thread.
class AdProviderHandler : public Referable {
public:
    using AdvertisementCallback = AdsManager::AdvertisementCallback;

    static constexpr int RETRY_ATTEMPT_DEFAULT_VALUE = 1;
    static constexpr int MAX_RETRY_ATTEMPTS = 5;

    explicit AdProviderHandler(AdProvider provider) : providerType(provider) {}
    virtual ~AdProviderHandler() = default;

    AdProvider ProviderType() const { return providerType; }
    bool IsInitialized() const { return isInitialized; }

    // They must hold advertisement settings, and outlive the handler.
    void LinkSettings(const MonetizationSettings& settings);
    // Starts the provider, unless it has started. Afterwards IsInitialized tells how that went.
    Routine InitAsync();

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void RequestInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsInterstitialLoaded() const = 0;

    virtual void RequestRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;

protected:
    // Calls back once, at once or later, with whether the provider is ready.
    virtual void InitProviderAsync(SimpleBoolCallback onFinished) = 0;

    // Tries again after 4, 8, 16 and 32 real seconds, and then gives up.
    static void HandleAdLoadFailure(AdType adType, const std::string& errorMessage, int& retryAttempt,
                                    SimpleCallback retryAction);

    int interstitialRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    int rewardedRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    const MonetizationSettings* monetizationSettings = nullptr;
    const AdsSettings* adsSettings = nullptr;

private:
    void OnInitFinished(bool isReady);

    AdProvider providerType;
    bool isInitialized = false;
    bool isStarting = false;
};

}  // namespace Corvane
