#pragma once

#include <algorithm>
#include <limits>

#include "engine/scene/game_time.h"

namespace Corvane {

// Keeps the timing of a sound or a vibration that is asked for again and again. Times are scaled seconds.
class BurstPacer {
public:
    // False for a play that comes too soon after the last one that was accepted.
    bool Accept(float minDelay) {
        if (Time::Now() < lastPlayedTime + minDelay) return false;
        lastPlayedTime = Time::Now();
        return true;
    }

    // How far this play has climbed, from 0 to 1 in `steps` plays. A pause longer than `resetTime` starts it afresh.
    float Climb(int steps, float resetTime) {
        steps = std::max(steps, 1);
        currentStep = Time::Now() > burstEndTime ? 0 : std::min(currentStep + 1, steps);
        burstEndTime = Time::Now() + resetTime;
        return static_cast<float>(currentStep) / static_cast<float>(steps);
    }

private:
    float lastPlayedTime = std::numeric_limits<float>::lowest();
    float burstEndTime = 0.0f;
    int currentStep = 0;
};

}  // namespace Corvane
