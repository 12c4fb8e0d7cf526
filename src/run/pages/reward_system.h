#pragma once

#include "engine/scene/component.h"

class Animation;
class Button;
class Text;

namespace Corvane {

// The multiplier of the level-complete page. It sits on a hand that sweeps over a row of zones, each an object on the
// layer "RewardLayer" whose name is its multiplier, and offers the level's coins times the zone last entered.
class rewardSystem : public Component {
public:
    static inline Ref<rewardSystem> instance;

    Ref<Text> rewardToShow;
    Ref<Collider> Hand;  // off until InitData, so that the zone in which it starts counts as entered
    Ref<Animation> handAnim;
    Ref<Button> ClaimBtn;

    // Until the hand touches a zone, the reward is these coins as they are.
    void InitData(int collectCoins);
    int Reward() const { return reward; }

    // Keeps the present multiplier.
    void StopHand();
    // Shows an advertisement, and collects if it was watched.
    void GetTheReward();
    void CollectReward();

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void SetHandMoving(bool isMoving);
    void SetReward(int coins);
    void OnVideoEnded(bool isRewardDue);

    int amount = 0;
    int reward = 0;
};

}  // namespace Corvane
