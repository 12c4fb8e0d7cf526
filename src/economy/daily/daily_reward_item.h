#pragma once

#include "economy/daily/daily_rewards_window.h"

namespace Nimbrel {

// One day's tile in the daily rewards.
class DailyRewardItem : public Component {
public:
    // The tile whose reward the claim button takes. Nothing on the screen marks it.
    static inline Ref<DailyRewardItem> selectedItem;

    Ref<Image> Icon;
    Ref<Text> CountText;
    Ref<Image> DayPanel;
    Ref<Object> GreenPanel;  // shown once the day is reached
    Ref<Object> TickMark;    // shown once it is claimed

    // Shows the reward, and selects this tile if it can be claimed.
    void SetData(const DailyRewardsWindow::RewardData& reward);
    void SetSelected(bool isTrue);
    int GetDay() const { return day; }

    void OnCreate() override { selectedItem = this; }

private:
    int day = 0;
};

}  // namespace Nimbrel
