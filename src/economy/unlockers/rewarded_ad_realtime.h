#pragma once

#include <string>
#include <string_view>

#include "engine/scene/calendar.h"
#include "engine/scene/component.h"

class Button;
class CoinFlyToUI;
class LockbarNotify;
class Text;

namespace Corvane {

// A button that pays coins for a rewarded video, and then rests for some hours of calendar time.
class RewardedAdRealtime : public Component {
public:
    Ref<Button> watchAdButton;
    Ref<Text> timerText;
    Ref<CoinFlyToUI> coinFlyToUI;
    Ref<LockbarNotify> lockbarNotify;
    int cooldownHours = 1;
    int coinsAmount = 0;

    void ShowLockBarNotify(std::string_view message);

    void OnStart() override;
    void OnFrame() override;

private:
    void UpdateUI();
    std::string TimeLeft() const;
    void OnWatchAdClicked();
    void OnVideoEnded(bool isRewardDue);

    DateTime nextAvailableTime;  // UTC
    bool isWaiting = false;
};

}  // namespace Corvane
