#pragma once

#include "engine/scene/object.h"
#include "platform/ads/ads_settings.h"

class RectTransform;

namespace Corvane {

// The test provider's screens, which stand in for real advertisements above everything else. They start hidden.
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

private:
    void OnPress(Object& button, Callback<> action);
    void CloseInterstitial();
    void CloseRewardedVideo(bool isRewardDue);
};

}  // namespace Corvane
