#pragma once

#include <optional>

#include "engine/scene/object.h"

// Walks its object to a destination over the navigation mesh, round walls and other agents.
//
// While it is enabled, the object is held on the mesh even when its transform is moved directly: a short move slides
// along the walls, and one of several units counts as a jump to the nearest point. An agent without a destination
// stands its ground; the others give way. Away from the mesh, or without one, an agent leaves its object alone.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;           // units a second
    float angularSpeed = 360.0f;  // degrees a second at which it turns to face its way; 0 for not at all
    float acceleration = 30.0f;   // units a second squared
    float stoppingDistance = 0.0f;
    float radius = 0.5f;  // the room that it keeps among other agents
    bool avoidsOthers = true;
    bool isStopped = false;  // brakes, but keeps its destination

    bool IsOnNavMesh();

    // The agent goes as near as the mesh allows. Off the mesh it returns false and sets out once it is on it.
    // Disabling the agent and warping it forget the destination.
    bool SetDestination(Vector3 point);

    // Puts the object there at once, and says whether that is on the mesh.
    bool Warp(Vector3 point);

    Vector3 Velocity() const { return velocity; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Crowd;

    std::optional<Vector3> destination;
    Vector3 velocity = kZero;
    Vector3 heldPosition = kZero;  // where the crowd last had it
    int crowdSlot = -1;            // -1 while it is off the mesh
};
