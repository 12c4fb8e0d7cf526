/*
 * Plays out the consent steps on the ServiceThread, with results taken from plan. The outcome is
 * copied when a request is made, so changing the plan afterwards affects only later requests. The
 * answers are atomic because the service thread writes them while other threads may read them.
 */
#include "engine/device/local_consent_service.h"

#include "engine/device/service_thread.h"

ConsentService& ConsentService::Current() {
    return LocalConsentService::Instance();
}

// Never destroyed, because the service thread may be using it when the process ends.
LocalConsentService& LocalConsentService::Instance() {
    static auto* service = new LocalConsentService;
    return *service;
}

bool LocalConsentService::CanRequestAds() const {
    return hasConsent;
}

PrivacyOptionsRequirement LocalConsentService::GetPrivacyOptionsRequirement() const {
    return requirement;
}

void LocalConsentService::Update(const ConsentRequest& request, Completion onCompleted) {
    lastRequest = request;
    const bool isRegulated = request.debugSettings && request.debugSettings->region == ConsentDebugRegion::Regulated;
    // A failed update keeps the earlier requirement. On success it is stored before the callback
    // runs, so the callback can already read it.
    ServiceThread::Post([this, isRegulated, error = plan.updateError, onCompleted = std::move(onCompleted)] {
        if (!error) {
            requirement = isRegulated ? PrivacyOptionsRequirement::Required : PrivacyOptionsRequirement::NotRequired;
        }
        onCompleted(error);
    });
}

void LocalConsentService::LoadAndShowFormIfRequired(Completion onDismissed) {
    ServiceThread::Post([this, outcome = plan, onDismissed = std::move(onDismissed)] {
        // A form that fails or withholds consent leaves earlier consent standing; only Reset
        // withdraws it.
        if (!outcome.formError && outcome.formGivesConsent) {
            hasConsent = true;
        }
        onDismissed(outcome.formError);
    });
}

void LocalConsentService::Reset() {
    hasConsent = false;
    requirement = PrivacyOptionsRequirement::Unknown;
}
