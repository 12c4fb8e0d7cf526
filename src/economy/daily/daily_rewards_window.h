#pragma once

#include <vector>

#include "economy/hub/prize_window.h"
#include "engine/canvas/controls/button.h"
#include "engine/storage/record.h"

namespace Nimbrel {

class DailyRewardItem;

// A calendar with a tile for each day since the window was first shown. Every day that has been reached pays its coins
// once, however late it is claimed; after the last day there is nothing more.
class DailyRewardsWindow : public PrizeWindow {
public:
    struct RewardData {
        Sprite icon;
        int count = 0;  // coins
        int day = 1;

        FIELDS(icon, count, day)
    };

    Ref<Button> ClaimButton;
    std::vector<RewardData> rewards;
    std::vector<Ref<DailyRewardItem>> rewardItemComponents;  // a tile for each reward

    // 1 for the first 24 hours. The first call signs the player up.
    int GetDaysSinceSignUp() const;
    int LatestClaimedDay() const;
    bool IsDailyRewardReadyToCollect(int day) const { return GetDaysSinceSignUp() >= day; }
    bool IsDailyRewardClaimed(int day) const;
    // Only records the claim.
    void ClaimDailyReward(int day);
    // Forgets the sign-up and every claim.
    void ResetProgress();

    // Refreshes the tiles, which selects the latest day that can be claimed, and the claim button.
    void ApplyValues();
    void Init() { ApplyValues(); }
    void RefreshClaimButton();

    // Pays that reward, and shows it.
    void ShowResult(int resultIndex);

    void OnClickClaimButton();
    void OnClickCloseButton();
    void Close();

    void OnStart() override;
    void OnEnable() override;

private:
    bool hasStarted = false;
};

}  // namespace Nimbrel
