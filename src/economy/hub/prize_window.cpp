/*
 * Paying and showing are separate steps, so the coins are credited even when the window is closed
 * or has no panel. One routine handle tracks the pending hide, and both closing the window and
 * showing the next prize cancel it.
 */
#include "economy/hub/prize_window.h"

#include <fmt/format.h>

#include "economy/currencies/currency_controller.h"
#include "platform/audio/audio_controller.h"

using namespace Corvane;

namespace Nimbrel {

void PrizeWindow::HideResult() {
    // Otherwise an old wait could cut a new prize short: a 3 second wait begun 2 seconds earlier
    // would hide it after 1.
    hiding.Stop();
    if (ResultPanel) ResultPanel->SetActive(false);
}

void PrizeWindow::Pay(Sprite icon, int coins) {
    if (ResultIcon) ResultIcon->SetSprite(icon);
    if (ResultCount) ResultCount->SetText(fmt::format("x{}", coins));
    CurrencyController::Add(CurrencyType::Coins, coins);
}

void PrizeWindow::ShowResultPanel(float seconds) {
    if (!ResultPanel || !IsActiveAndEnabled()) return;
    HideResult();  // a prize that follows another gets its own entrance and its full time
    ResultPanel->SetActive(true);
    AudioController::PlaySound(AudioController::GetAudioClips().AcquireGold);
    hiding = StartRoutine(HideResultAfter(seconds));
}

Routine PrizeWindow::HideResultAfter(float seconds) {
    co_await Seconds(seconds);
    ResultPanel->SetActive(false);
}

}  // namespace Nimbrel
