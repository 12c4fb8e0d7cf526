/*
 * Fills in one day's tile and picks the tile that the claim button acts on, through a selection
 * all tiles share.
 */
#include "economy/daily/daily_reward_item.h"

#include "economy/hub/main.h"

namespace Nimbrel {

void DailyRewardItem::SetData(const DailyRewardsWindow::RewardData& reward) {
    Icon->SetSprite(reward.icon);
    CountText->SetText(std::to_string(reward.count));
    day = reward.day;

    const DailyRewardsWindow& window = *Main::instance->DailyRewardsWindow;
    const bool isReached = window.IsDailyRewardReadyToCollect(day);
    const bool isClaimed = window.IsDailyRewardClaimed(day);
    GreenPanel->SetActive(isReached);
    DayPanel->SetColor(kWhite);
    TickMark->SetActive(isClaimed);
    // The last claimable tile filled in wins: with day 1 claimed and days 2 and 3 open, filling
    // them in order selects day 3.
    if (isReached && !isClaimed) SetSelected(true);
}

void DailyRewardItem::SetSelected(bool isTrue) {
    if (isTrue) selectedItem = this;
}

}  // namespace Nimbrel
