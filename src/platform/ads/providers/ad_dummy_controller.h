#pragma once

#include "engine/scene/object.h"
#include "platform/ads/ads_settings.h"

class Gamepad;
class RectTransform;

namespace Corvane {

// The test provider's screens, which stand in for real advertisements above everything else. They start hidden.
// While one is up it has the gamepad's buttons to itself: A takes the reward, and B closes it.
class AdDummyController : public Component {
public:
    // The registered template that gives them their look.
    static constexpr std::string_view kTemplateName = "[ADS DUMMY CANVAS]";

    Ref<Object> bannerObject;
    Ref<RectTransform> bannerRectTransform;
    Ref<Object> interstitialObject;
    Ref<Object> interstitialCloseButton;
    Ref<Object> rewardedVideoObject;
    Ref<Object> rewardedVideoCloseButton;
    Ref<Object> rewardedVideoRewardButton;

    // A copy that outlives scene changes.
    static AdDummyController& CreateObject();

    void Init(const AdsSettings& settings);

    void OnLateFrame() override;

private:
    void AnswerWith(const Gamepad& gamepad);
    void CloseInterstitial();
    void CloseRewardedVideo(bool isRewardDue);
};

}  // namespace Corvane
