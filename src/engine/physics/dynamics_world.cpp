/*
 * Runs Bullet's simulation against copies of the engine's solid colliders. Before each step,
 * CopySolids() goes through ColliderList, keeps the copies that still match, replaces those that
 * changed and drops the rest. A copy adds itself to the world when made and removes itself when
 * destroyed.
 */
#include "engine/physics/dynamics_world.h"

#include "engine/physics/collider_list.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_time.h"

namespace {

constexpr float kWorldReach = 1000.0f;  // bodies beyond it still collide, only less cheaply
constexpr unsigned short kMostObjects = 16384;
constexpr bool kWithoutRayTree = true;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

bool IsSolidScenery(const Collider* collider, LayerMask layers) {
    if (!collider || collider->IsTrigger() || !layers.Has(collider->GetObject().Layer())) return false;
    if (collider->IsFlat() || collider->Shape().IsEmpty()) return false;
    const Rigidbody* body = collider->GetComponentInParent<Rigidbody>();
    // A collider under an enabled, non-kinematic body is not scenery, so it gets no copy here.
    return !body || body->IsKinematic() || !body->IsEnabled();
}

}  // namespace

DynamicsWorld::DynamicsWorld()
    : configuration(SmallPools()),
      dispatcher(&configuration),
      broadphase(ToBullet(Vector3(-kWorldReach)), ToBullet(Vector3(kWorldReach)), kMostObjects, nullptr,
                 kWithoutRayTree),
      world(&dispatcher, &broadphase, &solver, &configuration) {
    // Bullet then refreshes the bounds of active objects only. The copies are put to sleep and
    // never moved, so the bounds they get when added stay right.
    world.setForceUpdateAllAabbs(false);
}

void DynamicsWorld::Step(LayerMask metLayers) {
    CopySolids(metLayers);
    // With 0 substeps Bullet advances once by exactly this time, and neither saves up a remainder
    // nor interpolates.
    world.stepSimulation(Time::kPhysicsStep, 0);
}

void DynamicsWorld::CopySolids(LayerMask layers) {
    for (auto& [serial, solid] : solids) solid->isWanted = false;
    for (const ColliderList::Entry& entry : ColliderList::Entries()) {
        if (!IsSolidScenery(entry.collider, layers)) continue;
        // A collider that was disabled and enabled again has a new serial, so it gets a new copy
        // and its old one is erased below.
        std::unique_ptr<Solid>& solid = solids[entry.serial];
        if (!solid || !solid->Matches(*entry.collider)) solid = std::make_unique<Solid>(world, *entry.collider);
        solid->isWanted = true;
    }
    std::erase_if(solids, [](const auto& entry) { return !entry.second->isWanted; });
}

DynamicsWorld::Solid::Solid(btCollisionWorld& owner, const Collider& collider)
    : world(owner), source(collider.Shape()), layer(collider.GetObject().Layer()), shape(source) {
    object.setCollisionShape(shape.Get());
    object.setWorldTransform(PoseOf(source));
    object.setActivationState(ISLAND_SLEEPING);
    // The library multiplies the two sides' values, so 1 leaves it to the body.
    object.setFriction(1.0f);
    object.setRestitution(1.0f);
    // The first value is the copy's own layer as a bit, 8 for layer 3; the second is the set it
    // meets. Bullet pairs two objects only if each one's set holds the other's bit.
    world.addCollisionObject(&object, static_cast<int>(LayerMask::Only(layer).bits),
                             static_cast<int>(Layers::MetBy(layer).bits));
}

DynamicsWorld::Solid::~Solid() {
    world.removeCollisionObject(&object);
}

bool DynamicsWorld::Solid::Matches(const Collider& collider) const {
    return collider.Shape() == source && collider.GetObject().Layer() == layer;
}
