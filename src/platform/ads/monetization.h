#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ads_settings.h"

namespace Corvane {

// assets/data/monetization.json.
struct MonetizationSettings {
    std::optional<AdsSettings> adsSettings;
    bool isModuleActive = true;
    bool verboseLogging = false;
    bool debugMode = false;
    std::vector<std::string> testDevices;
    std::string privacyLink;  // the settings page opens these two
    std::string termsOfUseLink;

    FIELDS(adsSettings, isModuleActive, verboseLogging, debugMode, testDevices, privacyLink, termsOfUseLink)
};

// The switches that all advertising obeys. Until Init, everything is off and there are no settings.
class Monetization {
public:
    // The settings must last for the whole process.
    static void Init(const MonetizationSettings& value) { settings = &value; }

    static bool IsActive() { return settings && settings->isModuleActive; }
    static bool DebugMode() { return settings && settings->debugMode; }
    static bool VerboseLogging() { return settings && settings->verboseLogging; }

    static const MonetizationSettings* Settings() { return settings; }
    static const AdsSettings* GetAdsSettings() {
        return settings && settings->adsSettings ? &*settings->adsSettings : nullptr;
    }

private:
    static inline const MonetizationSettings* settings = nullptr;
};

}  // namespace Corvane
