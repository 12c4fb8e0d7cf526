#pragma once

#include <string>

// Seconds that really pass, counted from the machine's start, also while the game is in the background and while the
// machine sleeps. Unlike the calendar it is never set, and unlike the frame clock it is not clamped. The driver and the
// tests replace it with one that runs with the frames, so that a run is exactly repeatable.
class RealClock {
public:
    static double Now();  // seconds
    // The same text while the machine has not been started again; empty when that cannot be told.
    static const std::string& BootId();

    // From now on it counts only what Pass adds, which each frame does with its length. Once simulated, it stays so.
    static void Simulate();
    static bool IsSimulated();
    // Only a simulated clock takes it: a frame's length, or a stay in the background.
    static void Pass(double seconds);
};
