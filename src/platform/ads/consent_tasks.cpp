/*
 * Carries out the consent step as a chain of callbacks. Activation asks the consent service for an
 * update, a successful update leads on to the form, and the end of the form settles the result. If
 * the task fails, AdsManager starts no provider.
 */
#include "platform/ads/consent_tasks.h"

#include "platform/ads/ads_log.h"
#include "platform/ads/on_main_thread.h"

namespace Corvane {

void UMPLoadingTask::OnTaskActivated() {
    if (!settings.adsSettings->IsUMPEnabled()) {
        VerboseAdsLog::Info("[AdsManager]: UMP is disabled. Task is skipped.");
        CompleteTask(CompleteStatus::Skipped);
        return;
    }

    // Earlier consent ends the wait, but is refreshed all the same.
    if (ConsentService::Current().CanRequestAds()) {
        VerboseAdsLog::Info("[AdsManager]: UMP is already completed, ad can be loaded.");
        CompleteTask(CompleteStatus::Completed);
    }
    ConsentService::Current().Update(MakeRequest(), OnMainThread(this, &UMPLoadingTask::OnConsentUpdated));
}

ConsentRequest UMPLoadingTask::MakeRequest() const {
    const AdsSettings& ads = *settings.adsSettings;
    ConsentRequest request;
    request.isUnderAgeOfConsent = ads.UMPTagForUnderAgeOfConsent();
    if (ads.UMPDebugMode()) {
        // The test devices come from the outer monetization settings, and reach the request only
        // in debug mode.
        request.debugSettings = ConsentRequest::DebugSettings{ads.UMPDebugRegion(), settings.testDevices};
    }
    return request;
}

void UMPLoadingTask::OnConsentUpdated(const std::optional<std::string>& error) {
    // An empty optional means that the update succeeded.
    if (error) {
        Log::Error("[AdsManager]: Failed to gather consent: {0}", *error);
        CompleteTask(CompleteStatus::Failed);
        return;
    }
    ConsentService::Current().LoadAndShowFormIfRequired(OnMainThread(this, &UMPLoadingTask::OnFormDismissed));
}

void UMPLoadingTask::OnFormDismissed(const std::optional<std::string>& error) {
    if (error) {
        Log::Error("[AdsManager]: Failed to show consent: {0}", *error);
        CompleteTask(CompleteStatus::Failed);
    } else if (ConsentService::Current().CanRequestAds()) {
        VerboseAdsLog::Info("[AdsManager]: UMP successfully completed, now ads can be loaded.");
        CompleteTask(CompleteStatus::Completed);
    } else {
        CompleteTask(CompleteStatus::Failed);
    }
}

}  // namespace Corvane
