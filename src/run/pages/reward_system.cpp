/*
 * Keeps the offered reward in step with the hand. InitData starts it at the plain coins, each
 * valid zone entered replaces it, and a watched video leads through CollectReward to the page,
 * which pays it.
 */
#include "run/pages/reward_system.h"

#include <charconv>

#include "engine/animation/animation.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "platform/ads/ads_manager.h"
#include "run/pages/ui_complete.h"
#include "ui/pages/ui_controller.h"

namespace Corvane {
namespace {

std::optional<double> ParseMultiplier(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    // The whole name has to be a number: "2.5" passes, while "2.5x" and an empty name give
    // nothing.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

void rewardSystem::OnCreate() {
    if (instance) {
        Destroy(GetObject());
        return;
    }
    instance = this;
}

void rewardSystem::InitData(int collectCoins) {
    // The amount is in place before the hand starts, because a zone entered from then on
    // multiplies it.
    amount = collectCoins;
    SetReward(amount);
    SetHandMoving(true);
    ClaimBtn->SetInteractable(amount > 0);
}

void rewardSystem::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Layer() != Layers::Number("RewardLayer")) return;
    const std::optional<double> multiplier = ParseMultiplier(other.ObjectName());
    if (!multiplier) {
        Log::Error("Invalid multiplier name: {0}", other.ObjectName());
        return;
    }
    constexpr double kRoundingSlack = 1e-6;  // 2.3 times 100 comes out just under 230
    // Part coins are dropped: 1.5 times 33 is 49.5 and gives 49.
    SetReward(FloorToInt(*multiplier * amount + kRoundingSlack));
}

void rewardSystem::StopHand() {
    SetHandMoving(false);
}

void rewardSystem::GetTheReward() {
    // The game runs on behind the advertisement, and the player has chosen the multiplier of this moment.
    StopHand();
    AdsManager::ShowRewardBasedVideo({this, &rewardSystem::OnVideoEnded});
}

void rewardSystem::OnVideoEnded(bool isRewardDue) {
    if (isRewardDue) {
        CollectReward();
    } else {
        // Without a reward the offer stays open, and the hand goes on to other zones.
        SetHandMoving(true);
    }
}

void rewardSystem::CollectReward() {
    if (amount <= 0) return;
    StopHand();
    ClaimBtn->SetInteractable(false);
    UIController::GetPage<UIComplete>()->PayAndClose(reward);
}

void rewardSystem::SetHandMoving(bool isMoving) {
    // Speed 0 holds the hand in its pose, so it can go on from there. Its collider goes off too,
    // so no zone changes the reward meanwhile.
    handAnim->speed = isMoving ? 1.0f : 0.0f;
    Hand->SetEnabled(isMoving);
}

void rewardSystem::SetReward(int coins) {
    reward = coins;
    rewardToShow->SetText(std::to_string(reward));
    Preferences::SetInt("reward", reward);
}

}  // namespace Corvane
