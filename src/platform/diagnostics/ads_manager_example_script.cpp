/*
 * Drives the advertisement manager by hand and shows what comes of it. OnCreate wires the linked
 * buttons and starts listening to the log, then OnStart labels each group with its provider and
 * disables the groups that have none. Results go to the log, and the status and consent reports
 * also appear as on-screen messages. Since the page listens to the log itself, the lines written
 * here come back through OnLogMessage into its panel.
 */
#include "platform/diagnostics/ads_manager_example_script.h"

#include "core/startup/game_loading.h"
#include "engine/canvas/text/text.h"
#include "platform/ads/ads_manager.h"
#include "platform/ads/monetization.h"
#include "ui/notices/system_message.h"

namespace Corvane {
namespace {

// The group stays visible without a provider: its title still names the setting, but its buttons
// cannot be pressed.
void SetUpGroup(Text& title, const std::vector<Ref<Button>>& buttons, std::string_view kind, AdProvider provider) {
    title.SetText(fmt::format("{0} ({1})", kind, EnumName(provider)));
    for (Button* button : buttons) button->SetInteractable(provider != AdProvider::Disable);
}

// For an interstitial that is not ready, the screen shows "Interstitial isn't loaded", and the log
// has the same text after the "[AdsManager]: " prefix.
void ReportLoadStatus(std::string_view kind, bool isLoaded) {
    const std::string message = fmt::format("{0} {1}", kind, isLoaded ? "is loaded" : "isn't loaded");
    SystemMessage::ShowMessage(message);
    Log::Info("[AdsManager]: {0}", message);
}

void Report(const std::string& message) {
    Log::Info(message);
    SystemMessage::ShowMessage(message);
}

void ReportConsentStatus() {
    Report(fmt::format("UMP Status: {0}", EnumName(AdsManager::GetConsentStatus())));
}

void ReportConsentRequirement() {
    Report(fmt::format("UMP Requirement: {0}", AdsManager::CanRequestAds() ? "Personalized" : "Non-personalized"));
}

}  // namespace

void AdsManagerExampleScript::ShowBannerButton() {
    AdsManager::ShowBanner();
}

void AdsManagerExampleScript::HideBannerButton() {
    AdsManager::HideBanner();
}

void AdsManagerExampleScript::DestroyBannerButton() {
    AdsManager::DestroyBanner();
}

void AdsManagerExampleScript::InterstitialStatusButton() {
    ReportLoadStatus("Interstitial", AdsManager::IsInterstitialLoaded());
}

// Nothing is reported from here; the status button tells whether the request has led to a loaded
// advertisement.
void AdsManagerExampleScript::RequestInterstitialButton() {
    AdsManager::RequestInterstitial();
}

// Whoever presses it wants to see one now, however recent the last was.
void AdsManagerExampleScript::ShowInterstitialButton() {
    AdsManager::ShowInterstitial({}, true);
}

void AdsManagerExampleScript::RewardedVideoStatusButton() {
    ReportLoadStatus("RV", AdsManager::IsRewardBasedVideoLoaded());
}

void AdsManagerExampleScript::RequestRewardedVideoButton() {
    AdsManager::RequestRewardBasedVideo();
}

void AdsManagerExampleScript::ShowRewardedVideoButton() {
    // The callback only logs the outcome and grants nothing. It captures nothing of the page, so
    // it does not depend on the page still existing when it runs.
    AdsManager::ShowRewardBasedVideo([](bool hasReward) {
        Log::Info(hasReward ? "[AdsManager]: Reward is received" : "[AdsManager]: Reward isn't received");
    });
}

void AdsManagerExampleScript::OnCreate() {
    saveArea.Init();
    logOpenButton->onClick.Add(this, [this] { logPanelObject->SetActive(true); });
    logCloseButton->onClick.Add(this, [this] { logPanelObject->SetActive(false); });
    // These three handlers are static or free functions and use no state of the page, so they are
    // added without an owner.
    umpResetButton->onClick.Add(&AdsManager::ResetConsentState);
    umpStatusButton->onClick.Add(&ReportConsentStatus);
    umpRequirementButton->onClick.Add(&ReportConsentRequirement);
    levelPlayObject->SetActive(AdsManager::IsModuleActive(AdProvider::LevelPlay));
    if (levelPlayTestSuiteButton) {
        levelPlayTestSuiteButton->onClick.Add(this, &AdsManagerExampleScript::LevelPlayTestSuiteButton);
    }
    // Messages logged before this point do not reach the panel. The listener is bound to this
    // object, so OnDestroy has to remove it, or the log would go on calling a destroyed page.
    Log::AddListener({this, &AdsManagerExampleScript::OnLogMessage});
}

void AdsManagerExampleScript::OnStart() {
    // Without settings each of the three groups is treated as having its provider disabled, so the
    // page still opens.
    const AdsSettings* settings = Monetization::GetAdsSettings();
    const AdProvider none = AdProvider::Disable;
    SetUpGroup(*bannerTitleText, bannerButtons, "Banner", settings ? settings->BannerType() : none);
    SetUpGroup(*interstitialTitleText, interstitialButtons, "Interstitial",
               settings ? settings->InterstitialType() : none);
    SetUpGroup(*rewardVideoTitleText, rewardVideoButtons, "Rewarded Video",
               settings ? settings->RewardedVideoType() : none);
    // This comes last, so that the titles and the state of the buttons are set before the loading
    // screen may go.
    GameLoading::MarkAsReadyToHide();
}

void AdsManagerExampleScript::OnDestroy() {
    Log::RemoveListeners(this);
}

// Each message goes in front of the text so far: after "A" and then "B" the panel reads "B", then
// "A". Nothing in here may write to the log, because that would call this listener again.
void AdsManagerExampleScript::OnLogMessage(LogLevel /*level*/, std::string_view message) {
    if (logText) logText->SetText(fmt::format("{0}\n{1}", message, logText->GetText()));
}

}  // namespace Corvane
