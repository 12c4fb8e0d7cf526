#pragma once

#include <functional>

// The thread from which the local advertising and consent services call back, one job at a time and in order.
class ServiceThread {
public:
    static void Post(std::function<void()> job);

    // Returns once every job posted so far has run.
    static void WaitUntilIdle();

    // In lockstep, jobs run only during WaitUntilIdle. The driver calls that between frames, so an answer always
    // arrives in the same frame and a seed replays.
    static void SetLockstep(bool lockstep);
};
