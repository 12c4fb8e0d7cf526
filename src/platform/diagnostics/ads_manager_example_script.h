#pragma once

#include <vector>

#include "engine/canvas/controls/button.h"
#include "engine/scene/log.h"
#include "ui/pages/notch_save_area.h"

class Text;

namespace Corvane {

// A page for trying the advertisement manager, with a panel that shows the log, newest line first. It wires the
// buttons that it links by name; the operations below are for the buttons of the three groups.
class AdsManagerExampleScript : public Component {
public:
    NotchSaveArea saveArea;

    Ref<Object> logPanelObject;
    Ref<Button> logOpenButton;
    Ref<Button> logCloseButton;
    Ref<Text> logText;

    Ref<Button> umpResetButton;
    Ref<Button> umpStatusButton;
    Ref<Button> umpRequirementButton;

    Ref<Object> levelPlayObject;           // shown only while that provider is active
    Ref<Button> levelPlayTestSuiteButton;  // optional

    Ref<Text> bannerTitleText;
    std::vector<Ref<Button>> bannerButtons;
    Ref<Text> interstitialTitleText;
    std::vector<Ref<Button>> interstitialButtons;
    Ref<Text> rewardVideoTitleText;
    std::vector<Ref<Button>> rewardVideoButtons;

    void ShowBannerButton();
    void HideBannerButton();
    void DestroyBannerButton();

    void InterstitialStatusButton();
    void RequestInterstitialButton();
    void ShowInterstitialButton();

    void RewardedVideoStatusButton();
    void RequestRewardedVideoButton();
    void ShowRewardedVideoButton();

    void LevelPlayTestSuiteButton() {}  // that provider has no handler, and so no test suite

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnLogMessage(LogLevel level, std::string_view message);
};

}  // namespace Corvane
