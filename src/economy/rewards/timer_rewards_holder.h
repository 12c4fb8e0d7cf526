#pragma once

#include <string_view>

#include "economy/rewards/rewards_holder.h"
#include "engine/scene/calendar.h"

class Text;

namespace Corvane {

// A free offer that comes back some time after it was taken. Meanwhile its button counts down.
class TimerRewardsHolder : public RewardsHolder {
public:
    static constexpr std::string_view DEFAULT_BUTTON_TEXT = "FREE";

    std::string saveID = "uniqueTimerSaveID";
    Ref<Button> button;
    Ref<Text> timerText;
    int timerDurationInMinutes = 0;

    bool IsAvailable() const { return SecondsLeft() < 0.0; }

    void OnCreate() override;
    void OnFrame() override;

private:
    double SecondsLeft() const;
    void ShowCountdown();
    void OnButtonClicked();

    SimpleLongSave* save = nullptr;
    // UTC, so that the wait is the same in every time zone; the earliest date until it is first taken.
    DateTime timerStartTime;
};

}  // namespace Corvane
