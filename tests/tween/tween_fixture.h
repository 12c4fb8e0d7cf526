#pragma once

#include "engine/scene/game_time.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/matchers.h"
#include "support/tweens.h"

// A running tween engine, something to animate and something to count.
class TweenFixture : public testing::Test, public Referable {
protected:
    TweenFixture() { StartTweenEngine(); }

    // One frame of that much scaled time, however long.
    static void Pass(float seconds) {
        constexpr float kFrame = 0.0625f;
        Time::SetScale(seconds / kFrame);
        FrameLoop::Step(kFrame);
        Time::SetScale(1.0f);
    }

    Callback<> Count() {
        return {this, [this] { ++calls; }};
    }

    Transform& thing = Object::Create("Thing").GetTransform();
    int calls = 0;
};
