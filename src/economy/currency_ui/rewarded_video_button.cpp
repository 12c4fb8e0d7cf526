/*
 * Runs a button that earns its reward through a video or a price, and reports the outcome to one
 * callback. The mode is read from the settings at each redraw and each press, so it is not stored
 * here. Init sets the callback and has to come before a press.
 */
#include "economy/currency_ui/rewarded_video_button.h"

#include "economy/currencies/currency.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/text.h"
#include "platform/ads/ads_manager.h"
#include "platform/ads/monetization.h"
#include "platform/audio/audio_controller.h"

namespace Corvane {
namespace {

bool IsPriceMode() {
    const AdsSettings* settings = Monetization::GetAdsSettings();
    // Without ads settings this is false, and the button takes the video path.
    return settings && settings->RewardedVideoType() == AdProvider::Disable;
}

}  // namespace

Button* RewardedVideoButton::GetButton() const {
    return GetComponent<Button>();
}

void RewardedVideoButton::Init(SimpleBoolCallback onCompleted) {
    completeCallback = std::move(onCompleted);
    // The callback is replaced on each Init, but the listener is added once, since a second would
    // handle every press twice.
    if (!std::exchange(isInitialised, true)) GetButton()->onClick.Add(this, &RewardedVideoButton::OnButtonClicked);
}

void RewardedVideoButton::Redraw() {
    const bool isPriceMode = IsPriceMode();
    if (adsContentObject) adsContentObject->SetActive(!isPriceMode);
    if (currencyContentObject) currencyContentObject->SetActive(isPriceMode);

    if (isPriceMode && currencyPrice) {
        if (currencyIconImage) currencyIconImage->SetSprite(currencyPrice->GetCurrency().Icon());
        if (currencyText) currencyText->SetText(currencyPrice->FormattedPrice());
    }
    // Only the look changes: a press on the blocked background still reaches OnButtonClicked.
    const bool isUsable = !isPriceMode || (currencyPrice && currencyPrice->EnoughMoneyOnBalance());
    backgroundImage->SetSprite(isUsable ? activeBackgroundSprite : blockedBackgroundSprite);
}

void RewardedVideoButton::Clear() {
    isInitialised = false;
    completeCallback = {};
    currencyPrice.reset();
    // This drops every listener on the button, whoever added it. With isInitialised false again,
    // the next Init adds its own back.
    GetButton()->onClick.Clear();
    SetActive(false);
}

void RewardedVideoButton::OnButtonClicked() {
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);

    if (!IsPriceMode()) {
        AdsManager::ShowRewardBasedVideo({this, &RewardedVideoButton::Complete}, true);
    } else if (currencyPrice) {
        // The balance is checked at the press, as the last redraw may be out of date. With a price
        // of 100 and a balance of 80, nothing is taken and the callback gets false.
        const bool canPay = currencyPrice->EnoughMoneyOnBalance();
        if (canPay) currencyPrice->SubstractFromBalance();
        Complete(canPay);
    }
}

void RewardedVideoButton::Complete(bool isEarned) {
    completeCallback(isEarned);
}

}  // namespace Corvane
