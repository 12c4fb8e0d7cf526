/*
 * Times two parts of the simulation in the same room: building its navigation mesh, and running
 * frames with agents, moving triggers and ragdolls. Everything is placed by one formula without
 * random numbers, so each run gets the same layout. The busy room waits for its mesh before the
 * agents get their first destinations, and then stirs its figures up at regular intervals within
 * the timed loop.
 */
#include "bench/harness.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/game_time.h"
#include "support/frames.h"
#include "support/physics_scenes.h"

namespace {

constexpr std::string_view kAnimations = R"({
  "clips": {"walk": {"loop": true, "length": 0.5, "Hips.y": [0, 0.1, 0, 0.1, 0], "Head.y": [0, 0.05, 0],
                     "LeftArm.z": [0.2, -0.2, 0.2], "RightArm.z": [-0.2, 0.2, -0.2],
                     "LeftLeg.z": [-0.2, 0.2, -0.2], "RightLeg.z": [0.2, -0.2, 0.2]}},
  "graphs": {"walker": {"states": {"Walk": "walk"}}}
})";

// Spreads things evenly over the floor.
Vector3 Spot(int index) {
    // Keeps x from -8 to 8 and z from -17 to 17. Index 2 gives 1.236 for x, which wraps to 0.236
    // and lands at about -4.22.
    const auto step = static_cast<float>(index);
    return {Repeat(step * 0.618f, 1.0f) * 16.0f - 8.0f, 0.0f, Repeat(step * 0.377f, 1.0f) * 34.0f - 17.0f};
}

NavMeshSurface& BuildRoom() {
    auto& surface = Object::Create("Room").AddComponent<NavMeshSurface>();
    surface.layerMask = LayerMask::Named({"Ground"});
    PlaceFloor(&surface.GetTransform());
    for (int i = 0; i < 20; ++i) {
        // The surface's mask names Ground alone, so each obstacle has a box on that layer as well
        // as one on its own.
        for (const char* layer : {"Ground", "Obstacle"}) {
            PlaceBox(layer, Spot(i) + kUp, {1.5f, 2.0f, 1.5f}, &surface.GetTransform());
        }
    }
    return surface;
}

// Flies the length of the room again and again.
class Shuttle : public Component {
public:
    void OnPhysicsStep() override {
        Vector3 position = GetTransform().Position();
        // Shifting by 20 makes the range start at 0 for the wrapping. From 19.9, a step of 0.02
        // seconds leads to 40.5, which wraps to 0.5 and gives -19.5.
        position.z = Repeat(position.z + 20.0f + 30.0f * Time::Delta(), 40.0f) - 20.0f;
        GetTransform().SetPosition(position);
    }
};

// The ragdolls are thrown anew before they can come to rest.
void StirUp(const std::vector<NavMeshAgent*>& agents, std::vector<Ref<Object>>& ragdolls, int round) {
    // Each round starts 7 spots further on, so the agents get new destinations. Round 0 sends the
    // 12 agents to spots 1 to 12 and drops the ragdolls by 13 to 15.
    int spot = round * 7;
    for (NavMeshAgent* agent : agents) agent->SetDestination(Spot(++spot));
    for (Ref<Object>& ragdoll : ragdolls) {
        DestroyNow(ragdoll);
        const Vector3 position = Spot(++spot % 20) * 0.8f + kRight * 2.0f;
        ragdoll = PlaceFigure(position);
        BlowOver(*ragdoll, 7000.0f, position + kUp + kForward);
    }
}

}  // namespace

MEASURE(NavigationMesh, 50) {
    NavMeshSurface& surface = BuildRoom();
    for ([[maybe_unused]] auto turn : state) {
        surface.BuildAsync();
        // One turn is a whole build, including the frames over which it is spread.
        RunFrames(NavMeshSurface::kBuildFrames);
    }
    Bench::ReportTime("navigation mesh of a 20 x 40 room with 20 obstacles", Bench::kMilliseconds, 15);
}

MEASURE(BusyRoom, 3000) {
    AnimationLibrary::AddFile("bench", kAnimations);
    BuildRoom().BuildAsync();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 12; ++i) {
        // Spots 0 to 19 hold the obstacles, so the figures start from 20.
        Object& figure = PlaceFigure(Spot(20 + i));
        figure.SetLayer(Layers::Number("Enemy"));
        figure.AddComponent<CapsuleCollider>(0.6f, 3.0f, kUp * 1.5f).SetTrigger(true);
        figure.AddComponent<Animator>("bench/walker");
        agents.push_back(&figure.AddComponent<NavMeshAgent>());
    }
    for (int i = 0; i < 100; ++i) PlaceTrigger("PlayerBullet", Spot(i) + kUp, 0.2f).GetObject().AddComponent<Shuttle>();
    // These references are empty until the first round fills them.
    std::vector<Ref<Object>> ragdolls(3);
    RunFrames(NavMeshSurface::kBuildFrames);

    int frame = 0;
    for ([[maybe_unused]] auto turn : state) {
        // Frame 0 already stirs the room up, which makes 34 rounds in 3,000 turns.
        if (frame % 90 == 0) StirUp(agents, ragdolls, frame / 90);
        ++frame;
        RunFrames();
    }
    Bench::ReportTime("frame with 12 animated agents, 100 moving triggers and 3 ragdolls", Bench::kMilliseconds, 0.3);
}
