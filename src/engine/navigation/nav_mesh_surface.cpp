/*
 * Gathers a surface's colliders on the calling thread, builds their mesh on another, and installs
 * it a fixed number of frames later. One shared delivery object holds the running build and
 * remembers which surface owns the present mesh, so a newer request replaces an older one.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <future>

#include "engine/navigation/crowd.h"
#include "engine/navigation/mesh_builder.h"
#include "engine/navigation/walkable_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"

namespace {

// Holds the one build that is under way, and makes its mesh the present one on the frame it is due.
class MeshDelivery : public Referable {
public:
    MeshDelivery() { FrameLoop::AddSystem(Stage::Input, {this, &MeshDelivery::DeliverWhenDue}); }

    std::uint64_t Start(NavMeshSurface& surface, NavMeshSource source) {
        builder = surface;
        dueFrame = Time::Frame() + NavMeshSurface::kBuildFrames;
        // Letting go of an earlier future from std::async waits for its build to finish.
        tile = std::async(std::launch::async, BuildNavMeshTile, std::move(source));
        return ++lastTicket;
    }

    // Tickets start at 1, so a default build with ticket 0 is never under way.
    bool IsUnderWay(std::uint64_t ticket) const { return ticket == lastTicket && tile.valid(); }

    void Withdraw(const NavMeshSurface& surface) {
        // The surface may have a build running, own the present mesh, or both, so each is checked
        // by itself.
        if (builder == &surface) tile = {};
        if (owner == &surface) Install({});
    }

private:
    void DeliverWhenDue() {
        if (!tile.valid() || Time::Frame() < dueFrame) return;
        owner = builder;
        // Waits if the build is not finished, so a slow one holds up the frame and does not arrive
        // late. It also empties the future, which marks the build as done.
        Install(tile.get());
    }

    static void Install(std::vector<unsigned char> bytes) {
        // The crowd was made on the old mesh and must let go before that is destroyed.
        Crowd::Get().LeaveMesh();
        WalkableMesh::Replace(std::move(bytes));
    }

    Ref<NavMeshSurface> builder;
    Ref<NavMeshSurface> owner;  // of the present mesh
    std::future<std::vector<unsigned char>> tile;
    std::int64_t dueFrame = 0;
    std::uint64_t lastTicket = 0;
};

// Destroyed as the program ends, which waits for a build that is still running.
MeshDelivery& Delivery() {
    static MeshDelivery delivery;
    return delivery;
}

}  // namespace

bool NavMeshBuild::IsDone() const {
    return !Delivery().IsUnderWay(ticket);
}

NavMeshBuild NavMeshSurface::BuildAsync() {
    NavMeshBuild build;
    if (!IsActiveAndEnabled()) return build;

    NavMeshSource source{.walker = data, .voxelSize = voxelSize, .minRegionArea = minRegionArea};
    for (const Collider* collider : GetObject().GetComponentsInChildren<Collider>()) {
        if (!collider->IsEnabled() || collider->IsTrigger() || collider->IsFlat()) continue;
        if (!layerMask.Has(collider->GetObject().Layer()) || collider->Shape().IsEmpty()) continue;
        source.shapes.push_back(collider->Shape());
    }
    build.ticket = Delivery().Start(*this, std::move(source));
    return build;
}

void NavMeshSurface::OnDisable() {
    Delivery().Withdraw(*this);
}
