#pragma once

class Rigidbody;

// Runs the physics step: it moves the free bodies, and then reports the triggers. While no body is free, which is most
// of the time, only the triggers cost anything.
class Simulation {
public:
    // Hooks the step into the frame, unless that is done.
    static void Start();

    static void Add(Rigidbody& body);
    static void Remove(Rigidbody& body);
    // A body was made kinematic, or free. One that is not added is passed by.
    static void KinematicChanged(Rigidbody& body);
};
