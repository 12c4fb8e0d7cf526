#include "engine/navigation/crowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <utility>

#include "engine/navigation/walkable_mesh.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"

namespace {

constexpr int kMostAgents = 128;
constexpr float kLargestRadius = 1.5f;
constexpr float kSmallestRadius = 0.05f;
constexpr float kAgentHeight = 2.0f;
constexpr float kLookAround = 2.5f;         // beyond its own radius, for neighbours and walls
constexpr float kCrowdedLookAround = 1.0f;  // the same in a busy crowd, where the nearest are near
// The library's grid for finding neighbours has cells three times this wide. Of the agents in the cells around one, it
// takes the first 32 it meets and keeps the nearest of those, so in a big crowd wide cells hide near neighbours behind
// far ones, and they walk into each other. The library also searches this far for the mesh under a new agent, which is
// on the mesh already.
constexpr float kNeighbourGridRadius = 0.7f;
constexpr float kShortcutReach = 15.0f;  // how far ahead it looks for a straighter way
constexpr float kLongestSlide = 3.0f;    // a longer direct move is a jump
constexpr float kArrivalDistance = 0.02f;
constexpr float kSlowestTurningSpeed = 0.2f;  // units a second
// Above this many agents on the mesh, far more than a room holds, each looks about it less far, avoids the others more
// coarsely, and finds its way, avoids the others and is pushed apart from them only every other frame, so that its
// cost does not grow with the crowd around it.
constexpr std::size_t kBusyCrowd = 32;
constexpr unsigned char kFineAvoidance = 0;
constexpr unsigned char kCoarseAvoidance = 1;

std::unique_ptr<dtCrowd> MakeCrowd(WalkableMesh& mesh) {
    auto crowd = std::make_unique<dtCrowd>();
    if (!crowd->init(kMostAgents, kNeighbourGridRadius, &mesh.Detour())) return nullptr;

    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    // Looking only a moment ahead keeps a chaser from shying away from the one it chases.
    avoidance.horizTime = 0.6f;
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    crowd->setObstacleAvoidanceParams(kFineAvoidance, &avoidance);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 1;
    avoidance.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(kCoarseAvoidance, &avoidance);
    return crowd;
}

MeshPoint PointOf(const dtCrowdAgent& walker) {
    return {walker.corridor.getFirstPoly(), FromDetour(walker.npos)};
}

// Along the next few corners, and straight on from the last of them.
float RemainingDistance(dtCrowdAgent& walker) {
    WalkableMesh& mesh = *WalkableMesh::Present();
    walker.ncorners = walker.corridor.findCorners(walker.cornerVerts, walker.cornerFlags, walker.cornerPolys,
                                                  DT_CROWDAGENT_MAX_CORNERS, &mesh.Query(), &mesh.Filter());
    float distance = 0.0f;
    const float* from = walker.npos;
    for (std::ptrdiff_t i = 0; i < walker.ncorners; ++i) {
        const float* corner = &walker.cornerVerts[i * 3];
        distance += dtVdist2D(from, corner);
        from = corner;
    }
    return distance + dtVdist2D(from, walker.corridor.getTarget());
}

// The agent's own speed, or less where it must brake to halt at its stopping distance.
float AllowedSpeed(const NavMeshAgent& agent, dtCrowdAgent& walker, float seconds) {
    if (agent.isStopped || walker.targetState == DT_CROWDAGENT_TARGET_NONE) return 0.0f;
    const auto speedAt = [&](float gap) {
        if (gap <= kArrivalDistance) return 0.0f;
        const float brakingSpeed = std::sqrt(walker.params.maxAcceleration * gap);
        return std::max(0.0f, std::min({agent.speed, brakingSpeed, gap / seconds}));
    };
    // The way is never shorter than the straight line, so an agent that needs no braking even over that is spared
    // walking its path.
    const float shortestGap = dtVdist2D(walker.npos, walker.corridor.getTarget()) - agent.stoppingDistance;
    if (speedAt(shortestGap) == agent.speed) return agent.speed;
    return speedAt(RemainingDistance(walker) - agent.stoppingDistance);
}

void FaceTheWay(const NavMeshAgent& agent, float seconds) {
    const Vector3 heading(agent.Velocity().x, 0.0f, agent.Velocity().z);
    if (agent.angularSpeed <= 0.0f || Length(heading) < kSlowestTurningSpeed) return;
    Transform& transform = agent.GetTransform();
    transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(heading), agent.angularSpeed * seconds));
}

}  // namespace

Crowd& Crowd::Get() {
    static auto* instance = new Crowd;
    return *instance;
}

Crowd::Crowd() {
    FrameLoop::AddSystem(Stage::Agents, {this, &Crowd::Step});
}

Crowd::~Crowd() = default;

void Crowd::Add(NavMeshAgent& agent) {
    agents.push_back(&agent);
}

void Crowd::Remove(NavMeshAgent& agent) {
    TakeOffMesh(agent);
    std::erase(agents, &agent);
}

bool Crowd::FollowTransform(NavMeshAgent& agent) {
    WalkableMesh* mesh = WalkableMesh::Present();
    if (!mesh || !agent.IsActiveAndEnabled()) return false;
    if (agent.crowdSlot < 0) return PutOnMesh(agent, WalkableMesh::kNear);

    const Vector3 position = agent.GetTransform().Position();
    if (position == agent.heldPosition || !IsFinite(position)) return true;
    if (Distance(position, agent.heldPosition) > kLongestSlide) {
        TakeOffMesh(agent);
        return PutOnMesh(agent, WalkableMesh::kAnywhere);
    }
    dtCrowdAgent& walker = Walker(agent);
    walker.corridor.movePosition(&position.x, &mesh->Query(), &mesh->Filter());
    dtVcopy(walker.npos, walker.corridor.getPos());
    agent.heldPosition = position;
    return true;
}

void Crowd::TakeOffMesh(NavMeshAgent& agent) {
    if (agent.crowdSlot >= 0) crowd->removeAgent(std::exchange(agent.crowdSlot, -1));
    agent.velocity = kZero;
}

void Crowd::LeaveMesh() {
    for (NavMeshAgent* agent : agents) TakeOffMesh(*agent);
    crowd.reset();
}

// The library's own planning is spread over frames and starts anew at each request, so a chaser that aims again every
// frame would never get a whole path. Rooms are small enough to search at once.
bool Crowd::PlanPath(NavMeshAgent& agent) {
    if (!agent.destination) return false;
    dtCrowdAgent& walker = Walker(agent);
    const std::optional<MeshPath> path = WalkableMesh::Present()->FindPath(PointOf(walker), *agent.destination);
    if (!path) {
        crowd->resetMoveTarget(agent.crowdSlot);
        return false;
    }
    walker.corridor.setCorridor(&path->end.x, path->polygons.data(), static_cast<int>(path->polygons.size()));
    walker.targetState = DT_CROWDAGENT_TARGET_VALID;
    walker.targetRef = path->polygons.back();
    dtVcopy(walker.targetPos, &path->end.x);
    return true;
}

void Crowd::PlaceTransform(NavMeshAgent& agent) {
    agent.GetTransform().SetPosition(FromDetour(Walker(agent).npos));
    agent.heldPosition = agent.GetTransform().Position();
}

void Crowd::Step() {
    std::vector<NavMeshAgent*> onMesh;
    for (NavMeshAgent* agent : agents) {
        if (FollowTransform(*agent)) onMesh.push_back(agent);
    }

    const float seconds = Time::Delta();
    if (seconds > 0.0f && !onMesh.empty()) {
        const bool busy = onMesh.size() > kBusyCrowd;
        ++steps;
        std::vector<std::pair<dtCrowdAgent*, MeshPoint>> standing;
        for (NavMeshAgent* agent : onMesh) {
            Steer(*agent, seconds, busy);
            dtCrowdAgent& walker = Walker(*agent);
            if (!agent->destination && agent->velocity == kZero) standing.emplace_back(&walker, PointOf(walker));
            if (busy && (static_cast<unsigned>(agent->crowdSlot) + steps) % 2 == 0) Coast(*agent);
        }
        crowd->update(seconds, nullptr);
        // The library pushes everyone apart alike.
        for (const auto& [walker, point] : standing) {
            walker->corridor.reset(point.polygon, &point.position.x);
            dtVcopy(walker->npos, &point.position.x);
        }
        for (dtCrowdAgent* walker : coasting) MoveCoasting(*walker, seconds);
        coasting.clear();  // kept for its room
    }

    for (NavMeshAgent* agent : onMesh) {
        PlaceTransform(*agent);
        if (seconds <= 0.0f) continue;
        agent->velocity = FromDetour(Walker(*agent).vel);
        if (Walker(*agent).params.maxSpeed > 0.0f) FaceTheWay(*agent, seconds);
    }
}

// On a frame off, a walking agent keeps to the velocity it chose last and is passed by in the library's step, which
// spares it the neighbours, the corners, the shortcut, the avoidance and the pushing apart. The others still see it.
void Crowd::Coast(NavMeshAgent& agent) {
    dtCrowdAgent& walker = Walker(agent);
    if (walker.params.maxSpeed <= 0.0f || walker.targetState != DT_CROWDAGENT_TARGET_VALID) return;
    walker.state = DT_CROWDAGENT_STATE_INVALID;
    coasting.push_back(&walker);
}

// As the library moves a walking agent, but for the pushing apart: its velocity goes toward the chosen one as fast as
// it may, and it slides along the mesh.
void Crowd::MoveCoasting(dtCrowdAgent& walker, float seconds) {
    walker.state = DT_CROWDAGENT_STATE_WALKING;
    float change[3];
    dtVsub(change, walker.nvel, walker.vel);
    const float most = walker.params.maxAcceleration * seconds;
    const float size = dtVlen(change);
    if (size > most) dtVscale(change, change, most / size);
    dtVadd(walker.vel, walker.vel, change);
    if (dtVlen(walker.vel) <= 0.0001f) {
        dtVset(walker.vel, 0.0f, 0.0f, 0.0f);
        return;
    }
    float next[3];
    dtVmad(next, walker.npos, walker.vel, seconds);
    WalkableMesh& mesh = *WalkableMesh::Present();
    walker.corridor.movePosition(next, &mesh.Query(), &mesh.Filter());
    dtVcopy(walker.npos, walker.corridor.getPos());
}

bool Crowd::PutOnMesh(NavMeshAgent& agent, float reach) {
    WalkableMesh& mesh = *WalkableMesh::Present();
    const Vector3 position = agent.GetTransform().Position();
    const std::optional<MeshPoint> point = mesh.Nearest(position, reach);
    if (!point) return false;
    if (!crowd) crowd = MakeCrowd(mesh);
    if (!crowd) return false;

    // Steer fills these in before the agent first moves.
    const dtCrowdAgentParams parameters{};
    agent.crowdSlot = crowd->addAgent(&point->position.x, &parameters);
    if (agent.crowdSlot < 0) return false;
    agent.heldPosition = position;
    PlanPath(agent);
    return true;
}

void Crowd::Steer(NavMeshAgent& agent, float seconds, bool busy) {
    dtCrowdAgent& walker = Walker(agent);
    dtVcopy(walker.vel, &agent.velocity.x);

    dtCrowdAgentParams& parameters = walker.params;
    parameters.radius = Clamp(agent.radius, kSmallestRadius, kLargestRadius);
    parameters.height = kAgentHeight;
    parameters.collisionQueryRange = parameters.radius + (busy ? kCrowdedLookAround : kLookAround);
    parameters.pathOptimizationRange = kShortcutReach;
    parameters.maxAcceleration = std::max(0.0f, agent.acceleration);
    parameters.obstacleAvoidanceType = busy ? kCoarseAvoidance : kFineAvoidance;
    parameters.maxSpeed = AllowedSpeed(agent, walker, seconds);

    parameters.updateFlags = 0;
    if (parameters.maxSpeed <= 0.0f) return;
    parameters.updateFlags = DT_CROWD_OPTIMIZE_VIS;
    // Avoidance is the costly part and also slows an agent beside a wall, so it waits for a neighbour.
    if (agent.avoidsOthers && walker.nneis > 0) parameters.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

dtCrowdAgent& Crowd::Walker(const NavMeshAgent& agent) const {
    return *crowd->getEditableAgent(agent.crowdSlot);
}
