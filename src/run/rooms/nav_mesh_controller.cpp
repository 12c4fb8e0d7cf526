/*
 * Builds the navigation mesh asynchronously and holds back callbacks until it is there. The state
 * is shared by the whole program: one surface, one waiting list, one running tween and two flags.
 * Init must come before RecalculateNavMesh, which needs the surface; the tween then polls the
 * build and its completion runs OnRecalculationFinished.
 */
#include "run/rooms/nav_mesh_controller.h"

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/errors.h"
#include "tween/tween_handle.h"

namespace Corvane::LevelSystem {
namespace {

constexpr float kVoxelSize = 0.2f;
constexpr float kMinRegionArea = 2.0f;

// Completes when a mesh that was asked for has arrived.
class NavMeshTweenCase : public TweenCase {
public:
    explicit NavMeshTweenCase(NavMeshBuild started) : build(started) {}

    bool Validate() override { return true; }
    void Invoke(float /*deltaTime*/) override {
        // Polled on each update; the tween itself is endless, so this is what ends it.
        if (build.IsDone()) Complete();
    }
    void DefaultComplete() override {}

private:
    NavMeshBuild build;
};

Ref<NavMeshSurface> navMeshSurface;
std::vector<SimpleCallback> navMeshAgents;
TweenHandle navMeshTweenCase;
bool isNavMeshCalculated = false;
bool navMeshRecalculating = false;

void CallWhenReady(SimpleCallback agent) {
    // A rebuild leaves this flag as it was, so during a second rebuild in the same room agents are
    // still called at once.
    if (isNavMeshCalculated) {
        agent();
    } else {
        navMeshAgents.push_back(std::move(agent));
    }
}

}  // namespace

void NavMeshController::Init(Object& parentObject, const NavMeshData& navMeshData) {
    // Comes first so that a build still running for the previous surface can't mark the new one as
    // ready.
    Reset();
    navMeshSurface = parentObject.AddComponent<NavMeshSurface>();
    navMeshSurface->layerMask = LayerMask::Named({"Ground"});
    navMeshSurface->voxelSize = kVoxelSize;
    navMeshSurface->minRegionArea = kMinRegionArea;
    navMeshSurface->data = navMeshData;
}

bool NavMeshController::IsNavMeshCalculated() {
    return isNavMeshCalculated;
}

void NavMeshController::RecalculateNavMesh(SimpleCallback simpleCallback) {
    // The callback of an ignored call is dropped too, not queued.
    if (navMeshRecalculating) return;
    navMeshRecalculating = true;

    navMeshTweenCase = MakeTween<NavMeshTweenCase>(navMeshSurface->BuildAsync()).StartTween(TweenCase::kEndless);
    navMeshTweenCase.OnComplete(Unowned([simpleCallback] {
        OnRecalculationFinished();
        simpleCallback();
    }));
}

void NavMeshController::InvokeOrSubscribe(Ref<INavMeshAgent> navMeshAgent) {
    CallWhenReady(Unowned([navMeshAgent] {
        // The agent may have gone while it waited, hence the test at call time.
        if (navMeshAgent) navMeshAgent->OnNavMeshUpdated();
    }));
}

void NavMeshController::InvokeOrSubscribe(NavMeshCallback callback) {
    CallWhenReady(Unowned([callback]() mutable { callback.OnNavMeshUpdated(); }));
}

void NavMeshController::OnRecalculationFinished() {
    // Set before the agents run, so one that subscribes from within its callback is called
    // directly instead of growing the list being walked. The list is kept afterwards: a later
    // rebuild calls the same agents again unless ClearAgents or Reset came between.
    isNavMeshCalculated = true;
    // By index, as an agent may empty the list.
    for (std::size_t index = 0; index < navMeshAgents.size(); ++index) RunGuarded(navMeshAgents[index]);

    navMeshTweenCase = nullptr;
    // Lowered before the event, so a listener may start another rebuild.
    navMeshRecalculating = false;
    OnNavMeshRecalculated();
}

void NavMeshController::ForceActivation() {
    if (isNavMeshCalculated) return;
    KillActive(navMeshTweenCase);
    OnRecalculationFinished();
}

void NavMeshController::ClearAgents() {
    navMeshAgents.clear();
}

void NavMeshController::Reset() {
    KillActive(navMeshTweenCase);
    navMeshRecalculating = false;
    isNavMeshCalculated = false;
    ClearAgents();
}

}  // namespace Corvane::LevelSystem
