#pragma once

#include "engine/device/service_thread.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/maths.h"

inline constexpr float kTestFrame = 1.0f / 60.0f;  // seconds

inline void RunFrames(int count = 1) {
    for (int frame = 0; frame < count; ++frame) FrameLoop::Step(kTestFrame);
}

// Real seconds, whatever the time scale.
inline void RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds * 60.0f));
}

// Frames that take no time would outrun the advertising and consent services, which the loading screen waits for.
inline void KeepInStepWithServices() {
    FrameLoop::AddSystem(Stage::AfterScene, &ServiceThread::WaitUntilIdle);
}

// Runs frames until the condition holds, and says whether it did in time.
template <class Condition>
[[nodiscard]] bool RunUntil(Condition condition, float maxSeconds = 15.0f) {
    for (int left = RoundToInt(maxSeconds * 60.0f); left > 0 && !condition(); --left) RunFrames();
    return condition();
}
