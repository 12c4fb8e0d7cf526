/*
 * Passes an agent's requests to the shared crowd, which holds its place on the mesh.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/crowd.h"

bool NavMeshAgent::IsOnNavMesh() {
    return Crowd::Get().FollowTransform(*this);
}

bool NavMeshAgent::SetDestination(Vector3 point) {
    if (!IsFinite(point)) return false;
    // Asked before the destination changes, because joining the mesh plans a path to whatever
    // destination is set.
    const bool isOnMesh = IsOnNavMesh();
    destination = point;
    return isOnMesh && Crowd::Get().PlanPath(*this);
}

bool NavMeshAgent::Warp(Vector3 point) {
    if (!IsFinite(point)) return false;
    // Leaving first makes the next check look for the mesh around the new point.
    Crowd::Get().TakeOffMesh(*this);
    destination.reset();
    GetTransform().SetPosition(point);
    if (!IsOnNavMesh()) return false;
    Crowd::Get().PlaceTransform(*this);
    return true;
}

void NavMeshAgent::OnEnable() {
    Crowd::Get().Add(*this);
}

void NavMeshAgent::OnDisable() {
    Crowd::Get().Remove(*this);
    destination.reset();
}
