#pragma once

#include "engine/scene/routine.h"

class Component;

// Keeps the running routines and delayed calls, and resumes each when its wait is over. Game code goes through
// Component; the frame loop does the resuming.
class Scheduler {
public:
    // A delayed call goes on while its object is inactive; a routine does not.
    enum class Kind { Routine, DelayedCall };
    enum class Moment { Frame, PhysicsStep, EndOfFrame };

    static RoutineHandle Start(Component& owner, Routine routine, Kind kind);
    static void Stop(Handle task);
    static void StopAll(const Component& owner, Kind kind);
    static void Resume(Moment moment);
};
