/*
 * Collects the rewards on an offer's object, wires its button and hands the rewards over once the
 * offer is paid for. Creation gathers the rewards first, then reads the purchase mark, and
 * connects the button only if the offer stays. A currency purchase and a completed video both end
 * in the same delivery step, which applies the rewards and records the purchase.
 */
#include "economy/rewards/rewards_holder.h"

#include <algorithm>

#include "core/save/save_controller.h"
#include "economy/currency_ui/ui_currency_button.h"
#include "engine/canvas/controls/button.h"
#include "platform/ads/ads_manager.h"
#include "platform/audio/audio_controller.h"
#include "platform/haptics/haptic.h"

namespace Corvane {

void RewardsHolder::InitializeComponents() {
    const std::vector<Reward*> found = GetObject().GetComponents<Reward>();
    rewards.assign(found.begin(), found.end());
    for (Reward* reward : rewards) reward->Init();
}

bool RewardsHolder::IsAnyRewardDisabled() const {
    return std::ranges::any_of(rewards, [](Reward* reward) { return reward->CheckDisableState(); });
}

void RewardsHolder::ApplyRewards() {
    for (Reward* reward : rewards) reward->ApplyReward();
    RewardReceived();
}

void ProductRewardsHolder::OnCreate() {
    InitializeComponents();
    save = SaveController::GetSaveObject<SimpleBoolSave>("CurrencyProduct_" + rewardID);
    // The mark alone does not hide a repeatable offer, but a reward that can no longer be given
    // does.
    if ((disableAfterPurchase && save->Value()) || IsAnyRewardDisabled()) return SetActive(false);
    InitButton();
}

void ProductRewardsHolder::Deliver() {
    // The save is requested last, when the rewards and the mark are both in place.
    ApplyRewards();
    save->SetValue(true);
    if (disableAfterPurchase) SetActive(false);
    SaveController::MarkAsSaveIsRequired();
}

void CurrencyRewardsHolder::InitButton() {
    currencyButton->Init(price.Amount(), price.GetCurrencyType());
    currencyButton->Purchased.Add(this, &CurrencyRewardsHolder::OnPurchased);
}

void AdsRewardsHolder::InitButton() {
    adsButton->onClick.Add(this, &AdsRewardsHolder::OnPurchased);
}

void AdsRewardsHolder::OnPurchased() {
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
    AdsManager::ShowRewardBasedVideo({this, &AdsRewardsHolder::OnVideoEnded});
}

void AdsRewardsHolder::OnVideoEnded(bool isRewardDue) {
    // A video that earned nothing leaves the offer unmarked and its button connected, so the
    // player can try again.
    if (isRewardDue) Deliver();
}

}  // namespace Corvane
