#pragma once

#include <atomic>

#include "engine/device/consent_service.h"

// The consent service of a desktop. The local advertisements gather nothing, so there is no form to show and the
// step ends in consent unless a test plans otherwise. It calls back from the ServiceThread.
class LocalConsentService : public ConsentService {
public:
    // How the requests that follow will turn out.
    struct Plan {
        std::optional<std::string> updateError;
        std::optional<std::string> formError;
        bool formGivesConsent = true;
    };

    static LocalConsentService& Instance();

    Plan plan;
    std::optional<ConsentRequest> lastRequest;
    std::atomic<bool> hasConsent = false;  // set it beforehand to stand for consent from an earlier run

    bool CanRequestAds() const override;
    PrivacyOptionsRequirement GetPrivacyOptionsRequirement() const override;
    void Update(const ConsentRequest& request, Completion onCompleted) override;
    void LoadAndShowFormIfRequired(Completion onDismissed) override;
    void Reset() override;

private:
    std::atomic<PrivacyOptionsRequirement> requirement = PrivacyOptionsRequirement::Unknown;
};
