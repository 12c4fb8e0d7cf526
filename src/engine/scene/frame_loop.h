#pragma once

#include "engine/scene/callback.h"

// Where in a frame an engine system runs. The components' own callbacks come in between, as noted.
enum class Stage {
    Input,
    Pointer,
    // For each physics step: OnPhysicsStep, then
    Simulation,
    // OnStart, OnFrame, routines and delayed calls
    Motion,
    Agents,
    Animation,
    // OnLateFrame
    Particles,
    Layout,
    Sound,
    Drawing,
    // Destruction, then a requested scene change
    AfterScene,
};

// Runs one frame after another, always in the same order. A system hooks itself in when it is first used, so a
// program pays only for the systems that it has.
class FrameLoop {
public:
    static void AddSystem(Stage stage, Callback<> step);

    // Runs a frame that took `realSeconds`.
    static void Step(float realSeconds);

    // These tell every created component on an active object, and then the engine's own listeners. Call them
    // between frames.
    static void SetFocus(bool hasFocus);
    static void AnnounceQuit();
    static void AddFocusListener(Callback<bool> listener);
    static void AddQuitListener(Callback<> listener);

private:
    static void AdvanceTime(float realSeconds);
    static void RunPhysicsSteps();
};
