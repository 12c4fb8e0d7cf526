#pragma once

#include <string>
#include <vector>

#include "core/save/save_object.h"
#include "economy/currencies/currency_amount.h"
#include "economy/rewards/reward.h"
#include "engine/scene/event.h"

class Button;

namespace Corvane {

class UICurrencyButton;

// An offer. Each kind decides how it is paid for and whether it is still there; the Reward components of its object
// say what it gives.
class RewardsHolder : public Component {
public:
    Event<> RewardReceived;

protected:
    void InitializeComponents();
    bool IsAnyRewardDisabled() const;
    void ApplyRewards();

private:
    std::vector<Ref<Reward>> rewards;
};

// An offer that remembers having been bought, and may then be gone for good. Offers with one id share that memory.
class ProductRewardsHolder : public RewardsHolder {
public:
    std::string rewardID;
    bool disableAfterPurchase = false;

    void OnCreate() override;

protected:
    virtual void InitButton() = 0;
    void Deliver();

private:
    SimpleBoolSave* save = nullptr;
};

// An offer for a price.
class CurrencyRewardsHolder : public ProductRewardsHolder {
public:
    Ref<UICurrencyButton> currencyButton;
    CurrencyAmount price;

private:
    void InitButton() override;
    void OnPurchased() { Deliver(); }  // the button has taken the price
};

// An offer for a rewarded video.
class AdsRewardsHolder : public ProductRewardsHolder {
public:
    Ref<Button> adsButton;

private:
    void InitButton() override;
    void OnPurchased();
    void OnVideoEnded(bool isRewardDue);
};

}  // namespace Corvane
