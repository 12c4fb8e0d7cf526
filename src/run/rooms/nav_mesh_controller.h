#pragma once

#include "core/values/simple_callbacks.h"

class Object;
struct NavMeshData;

namespace Corvane::LevelSystem {

// Something that cannot start before its room can be walked.
class INavMeshAgent {
public:
    virtual ~INavMeshAgent() = default;
    virtual void OnNavMeshUpdated() = 0;
};

// An agent that is only a function.
class NavMeshCallback : public INavMeshAgent {
public:
    explicit NavMeshCallback(SimpleCallback callback) : onNavMeshInitialised(std::move(callback)) {}

    void OnNavMeshUpdated() override { onNavMeshInitialised(); }

private:
    SimpleCallback onNavMeshInitialised;
};

// Rebuilds the navigation mesh for each room, and tells those who wait when it is ready.
class NavMeshController {
public:
    static inline Event<> OnNavMeshRecalculated;

    static void Init(Object& parentObject, const NavMeshData& navMeshData);
    static bool IsNavMeshCalculated();

    // Ignored while a rebuild is running.
    static void RecalculateNavMesh(SimpleCallback simpleCallback = {});

    // Tells the agent now if the mesh is ready, and otherwise when it is. A component passes itself.
    static void InvokeOrSubscribe(Ref<INavMeshAgent> navMeshAgent);
    static void InvokeOrSubscribe(NavMeshCallback callback);

    static void OnRecalculationFinished();
    // Goes on as if the running rebuild had finished.
    static void ForceActivation();
    static void ClearAgents();
    // Before the next room: the mesh is no longer ready, and nobody waits.
    static void Reset();
};

}  // namespace Corvane::LevelSystem
