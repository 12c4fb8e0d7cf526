/*
 * Offers something for a price and takes the payment itself. Init binds the price and currency,
 * and each balance change then leads to UpdateVisuals, which sets the look and whether the button
 * can be pressed. Enabling and disabling the component starts and stops that subscription. A press
 * that can be paid takes the price first and then raises Purchased.
 */
#include "economy/currency_ui/ui_currency_button.h"

#include "economy/currencies/currency_controller.h"
#include "economy/currencies/currency_helper.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/text.h"
#include "platform/audio/audio_controller.h"
#include "platform/haptics/haptic.h"

namespace Corvane {
namespace {

constexpr float kUnaffordableAlpha = 0.6f;

}  // namespace

void UICurrencyButton::Init(int price, CurrencyType type) {
    // This has to come before currency is replaced, because it removes the listener from the
    // currency that the pointer still names.
    Unsubscribe();
    currencyType = type;
    currency = &CurrencyController::GetCurrency(type);
    currentPrice = price;

    // A second listener would take the price twice.
    button->onClick.RemoveAll(this);
    button->onClick.Add(this, &UICurrencyButton::OnButtonClicked);

    currencyImage->SetSprite(currency->Icon());
    buttonText->SetText(CurrencyHelper::Format(price));
    Subscribe();
    UpdateVisuals();
}

void UICurrencyButton::UpdateVisuals() {
    if (!currency) return;
    // A balance equal to the price is enough: with a price of 50, 50 can pay and 49 cannot.
    const bool canPay = currency->Amount() >= currentPrice;
    button->SetInteractable(canPay);
    textAndIconCanvasGroup->SetAlpha(canPay ? 1.0f : kUnaffordableAlpha);
    if (IsColorMode()) {
        buttonImage->SetColor(canPay ? activeButtonColor : disabledButtonColor);
    } else {
        buttonImage->SetSprite(canPay ? activeButtonSprite : disabledButtonSprite);
    }
}

// If this runs before Init there is no currency yet, and both calls do nothing.
void UICurrencyButton::OnEnable() {
    Subscribe();
    UpdateVisuals();  // the balance may have changed meanwhile
}

void UICurrencyButton::OnDisable() {
    Unsubscribe();
}

void UICurrencyButton::Subscribe() {
    // The null test comes first, so that a call before Init leaves isSubscribed false and a later
    // one can still subscribe.
    if (!currency || std::exchange(isSubscribed, true)) return;
    currency->OnCurrencyChanged.Add(this, &UICurrencyButton::OnCurrencyChanged);
}

void UICurrencyButton::Unsubscribe() {
    // The flag is set only with a currency present, so the pointer needs no test here.
    if (std::exchange(isSubscribed, false)) currency->OnCurrencyChanged.RemoveAll(this);
}

void UICurrencyButton::OnCurrencyChanged(Currency& /*changed*/, int /*difference*/) {
    UpdateVisuals();
}

void UICurrencyButton::OnButtonClicked() {
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
    // The haptic and the sound have played by now, even if the balance is too low and nothing is
    // bought.
    if (!CurrencyController::HasAmount(currencyType, currentPrice)) return;
    CurrencyController::Substract(currencyType, currentPrice);
    Purchased();
}

}  // namespace Corvane
