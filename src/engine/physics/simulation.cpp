/*
 * Keeps the list of enabled Rigidbodies and runs the physics step over them. A step first matches
 * the library's bodies to those that are free, then reads them from the scene, links their joints,
 * moves them and writes them back. The triggers come last, so they see where everything ended up.
 */
#include "engine/physics/simulation.h"

#include <algorithm>

#include "engine/physics/collider_list.h"
#include "engine/physics/dynamics_world.h"
#include "engine/physics/simulated_body.h"
#include "engine/physics/triggers.h"
#include "engine/scene/frame_loop.h"

namespace {

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    // Kept here, as a crowd holds many kinematic bodies, and the step need not reach each of them to pass it by.
    bool isKinematic = false;
    std::unique_ptr<SimulatedBody> simulated;  // only while it is not kinematic
};

class PhysicsSystem : public Referable {
public:
    PhysicsSystem() {
        FrameLoop::AddSystem(Stage::Input, [] {
            ColliderList::CloseGaps();
            Triggers::NoteNewcomers();
        });
        FrameLoop::AddSystem(Stage::Simulation, {this, &PhysicsSystem::Step});
    }

    void Add(Rigidbody& body) { bodies.push_back({&body, body.IsKinematic(), nullptr}); }

    void KinematicChanged(Rigidbody& body) {
        const auto entry = std::ranges::find(bodies, &body, &BodyEntry::rigidbody);
        // Only the flag changes here; the library's body is made or dropped at the next step.
        if (entry != bodies.end()) entry->isKinematic = body.IsKinematic();
    }

    void Remove(Rigidbody& body) {
        // The body must have been added before.
        const auto entry = std::ranges::find(bodies, &body, &BodyEntry::rigidbody);
        // Other bodies may hang on this one, so it is released while the list is still whole.
        Release(*entry);
        bodies.erase(entry);
    }

private:
    void Step() {
        GatherFreeBodies();
        MoveFreeBodies();
        triggers.Step();
    }

    void GatherFreeBodies() {
        freeBodies.clear();
        for (BodyEntry& entry : bodies) {
            if (entry.isKinematic) {
                Release(entry);
                continue;
            }
            // The world is made for the first free body and then kept.
            if (!world) world = std::make_unique<DynamicsWorld>();
            if (!entry.simulated) entry.simulated = std::make_unique<SimulatedBody>(world->Bullet(), *entry.rigidbody);
            freeBodies.push_back(entry.simulated.get());
        }
    }

    void MoveFreeBodies() {
        LayerMask metLayers;
        bool isAnyAwake = false;
        for (SimulatedBody* body : freeBodies) {
            body->ReadFromScene();
            metLayers = metLayers | body->MetLayers();
            isAnyAwake = isAnyAwake || body->IsAwake();
        }
        // A joint is built from the poses of both its bodies, so all of them must have been read
        // by now.
        for (SimulatedBody* body : freeBodies) body->LinkJoint(freeBodies);
        // With every body asleep there is nothing to move or write back.
        if (!isAnyAwake) return;

        world->Step(metLayers);

        // Placing a bone carries its children along, so parents go first.
        std::ranges::stable_sort(freeBodies, {}, &SimulatedBody::HierarchyDepth);
        for (SimulatedBody* body : freeBodies) body->WriteToScene();
    }

    void Release(BodyEntry& released) {
        if (!released.simulated) return;
        // A constraint refers to both of its bodies, so those that hang on this one let go before
        // it is destroyed.
        for (const BodyEntry& entry : bodies) {
            if (entry.simulated) entry.simulated->UnlinkFrom(*released.simulated);
        }
        released.simulated.reset();
    }

    std::unique_ptr<DynamicsWorld> world;
    std::vector<BodyEntry> bodies;  // in the order they were enabled
    std::vector<SimulatedBody*> freeBodies;
    Triggers triggers;
};

PhysicsSystem& System() {
    // It is never deleted, so it outlasts any static object that is destroyed at exit.
    static auto* system = new PhysicsSystem;
    return *system;
}

}  // namespace

void Simulation::Start() {
    System();
}

void Simulation::Add(Rigidbody& body) {
    System().Add(body);
}

void Simulation::Remove(Rigidbody& body) {
    System().Remove(body);
}

void Simulation::KinematicChanged(Rigidbody& body) {
    System().KinematicChanged(body);
}
