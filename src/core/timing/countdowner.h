#pragma once

#include "engine/scene/game_time.h"

namespace Halvek {

// A number of seconds that its holder counts down.
struct Countdowner {
    float countdown = 0.0f;

    void StartCountdown(float seconds) { countdown = seconds; }
    void Addtime(float seconds) { countdown += seconds; }

    void Countdowning(float delta = Time::Delta()) {
        if (IsCountdowning()) countdown -= delta;
    }

    bool IsTimeOut() const { return countdown <= 0.0f; }
    bool IsCountdowning() const { return countdown > 0.0f; }
};

}  // namespace Halvek
