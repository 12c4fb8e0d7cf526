/*
 * Runs what the providers share: a start that several callers can wait for, and the delayed retry
 * of failed loads. LinkSettings must come first, as providers read the settings while starting.
 */
#include "platform/ads/providers/ad_provider_handler.h"

#include "platform/ads/ads_log.h"
#include "tween/tween.h"

namespace Corvane {

void AdProviderHandler::LinkSettings(const MonetizationSettings& settings) {
    monetizationSettings = &settings;
    adsSettings = &settings.adsSettings.value();
}

Routine AdProviderHandler::InitAsync() {
    if (isInitialized) co_return;
    // A second caller during a start finds the flag set and only joins the wait below.
    if (!std::exchange(isStarting, true)) InitProviderAsync({this, &AdProviderHandler::OnInitFinished});
    while (isStarting) co_await NextFrame();
}

void AdProviderHandler::OnInitFinished(bool isReady) {
    isStarting = false;
    // The provider stays uninitialized, so a later InitAsync tries again.
    if (!isReady) return;
    isInitialized = true;
    AdsManager::OnProviderInitialized(providerType);
    VerboseAdsLog::Info("[AdsManager]: {0} is initialized!", EnumName(providerType));
}

void AdProviderHandler::HandleAdLoadFailure(AdType adType, const std::string& errorMessage, int& retryAttempt,
                                            SimpleCallback retryAction) {
    VerboseAdsLog::Error("[AdsManager]: {0} failed to load with error: {1}", EnumName(adType), errorMessage);
    // From 1, the first failure makes it 2 and waits 1 << 2 = 4 seconds; the fifth makes it 6 and
    // gives up.
    if (++retryAttempt > MAX_RETRY_ATTEMPTS) {
        Log::Error("[AdsManager]: {0} failed after {1} retries.", EnumName(adType), MAX_RETRY_ATTEMPTS);
        return;
    }
    Tween::DelayedCall(static_cast<float>(1 << retryAttempt), std::move(retryAction), true);
}

}  // namespace Corvane
