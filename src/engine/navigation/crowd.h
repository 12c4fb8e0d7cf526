#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/nav_mesh_agent.h"

class dtCrowd;
struct dtCrowdAgent;

// Moves the enabled agents once a frame. An agent is put on the mesh only when it is first asked about or moved, so it
// may be enabled before its object is placed and before there is a mesh.
class Crowd : public Referable {
public:
    static Crowd& Get();

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);

    // Catches up with a transform that was moved directly, and says whether the agent is on the mesh.
    bool FollowTransform(NavMeshAgent& agent);
    void TakeOffMesh(NavMeshAgent& agent);
    // Takes everyone off before the mesh is replaced. They keep their destinations.
    void LeaveMesh();

    // These two are for an agent on the mesh.
    bool PlanPath(NavMeshAgent& agent);
    void PlaceTransform(NavMeshAgent& agent);

private:
    Crowd();
    ~Crowd();

    void Step();
    bool PutOnMesh(NavMeshAgent& agent, float reach);
    // `busy`: so many agents are on the mesh that each avoids the others more coarsely.
    void Steer(NavMeshAgent& agent, float seconds, bool busy);
    dtCrowdAgent& Walker(const NavMeshAgent& agent) const;

    // A walking agent in a busy crowd on a frame when it keeps to the velocity it chose last.
    void Coast(NavMeshAgent& agent);
    static void MoveCoasting(dtCrowdAgent& walker, float seconds);

    std::vector<NavMeshAgent*> agents;  // in the order they were enabled
    std::unique_ptr<dtCrowd> crowd;     // on the present mesh
    unsigned int steps = 0;
    std::vector<dtCrowdAgent*> coasting;  // during a step
};
