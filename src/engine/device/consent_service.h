#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The region that the consent service pretends to be in while it is being debugged.
enum class ConsentDebugRegion { Disabled, Regulated, Unregulated };

enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };

struct ConsentRequest {
    struct DebugSettings {
        ConsentDebugRegion region = ConsentDebugRegion::Disabled;
        std::vector<std::string> testDeviceHashedIds;
    };

    bool isUnderAgeOfConsent = false;
    std::optional<DebugSettings> debugSettings;
};

// Gathers the player's consent to advertising. Call it from the main thread; completions come later and ON ANOTHER
// THREAD, and must do no more than hand their work to the main thread.
class ConsentService {
public:
    // Gets the service's message when the step has failed.
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    virtual ~ConsentService() = default;

    // The LocalConsentService.
    static ConsentService& Current();

    virtual bool CanRequestAds() const = 0;
    virtual PrivacyOptionsRequirement GetPrivacyOptionsRequirement() const = 0;

    virtual void Update(const ConsentRequest& request, Completion onCompleted) = 0;

    // Completes once the form has been dismissed, or straight away when none is needed.
    virtual void LoadAndShowFormIfRequired(Completion onDismissed) = 0;

    // Forgets the consent that was given.
    virtual void Reset() = 0;
};
