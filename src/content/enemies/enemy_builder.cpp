/*
 * Assembles what enemies have in common. The body step puts the physical parts on the root, adds a
 * model with ragdoll and animator below it, then the health bar and the ice, and stores them in
 * the behaviour. The weapon step comes after it, because it reads the renderer and hand bones
 * stored there. The checks on a figure run earlier, while its data is being read.
 */
#include "content/enemies/enemy_builder.h"

#include "content/player/health_bar.h"
#include "enemies/enemy_animation_callback.h"
#include "enemies/weapon_rig_behavior.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/particles/effects.h"
#include "engine/render/mesh_renderer.h"
#include "player/common/physics_helper.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

// The figure height at which the ice has a scale of 1. A figure 4.5 high gets ice at 1.5.
constexpr float kFrameHeight = 3.0f;

// The ragdoll for figures that list no parts of their own. Their models need the six bones named
// here.
std::vector<RagdollPart> FrameRagdoll() {
    return {{"hips", {0.0f, 0.4f, 0.0f}, 0.45f},         {"head", {0.0f, 0.65f, 0.0f}, 0.65f},
            {"armL", {0.1f, -0.1f, 0.4f}, 0.2f},         {"armR", {-0.1f, -0.1f, 0.4f}, 0.2f},
            {"legL", {0.0f, -0.35f, 0.0f}, 0.22f, 0.7f}, {"legR", {0.0f, -0.35f, 0.0f}, 0.22f, 0.7f}};
}

// Compares the callback type that an event stands for, not its raw name.
bool Raises(const AnimationGraph::State& state, EnemyCallbackType type) {
    for (const AnimationGraph::PlacedClip& placed : state.clips) {
        for (const AnimationEvent& event : placed.clip->events) {
            if (EnemyAnimationCallback::TypeOf(event) == type) return true;
        }
    }
    return false;
}

// Searches the states of all layers, whether or not a transition leads to them.
bool Raises(const AnimationGraph& graph, EnemyCallbackType type) {
    for (const AnimationGraph::Layer& layer : graph.layers) {
        for (const AnimationGraph::State& state : layer.states) {
            if (Raises(state, type)) return true;
        }
    }
    return false;
}

void BuildModel(BaseEnemyBehavior& enemy, const EnemyFigure& figure) {
    Object& model = Object::Create("Model", &enemy.GetTransform());
    MeshRenderer& renderer = AddModel(model, figure.model);
    // Comes after the model, whose bones the parts are named for. A list in the figure replaces
    // the default as a whole and is not merged with it.
    AddRagdoll(model.GetTransform(), figure.ragdoll.empty() ? FrameRagdoll() : figure.ragdoll,
               Layers::Number("Ragdoll"));

    enemy.meshRenderer = renderer;
    enemy.animatorRef = model.AddComponent<Animator>(figure.graph);
    enemy.enemyAnimationCallback = model.AddComponent<EnemyAnimationCallback>();
    enemy.hips = renderer.GetBone("hips");
    enemy.leftHandBone = renderer.FindBone("handL");
    enemy.rightHandBone = renderer.FindBone("handR");
    if (!figure.eliteModel.empty()) {
        // Keeps the normal mesh beside the elite one, so the renderer can be given either. Figures
        // without an elite model add no pair.
        enemy.eliteCase.pairs.push_back({renderer, renderer.GetMesh(), Mesh::Load(figure.eliteModel)});
    }
}

Object& BuildIce(Transform& owner, float size) {
    Object& ice = Object::Create("Ice", &owner);
    // Switched off before the effect is added, so that the freeze particles wait until the ice is
    // shown.
    ice.SetActive(false);
    ice.GetTransform().SetLocalScale(size);
    AddModel(ice, "enemies/props/ice");
    Effects::Create("Freeze", &ice.GetTransform(), Effects::Start::WhenActivated);
    return ice;
}

}  // namespace

void EnemyFigure::AfterRead(const Archive& archive) const {
    archive.Require(Mesh::Exists(model), "the name of a model as its model");
    // An empty name means that the figure has no elite look, which is allowed.
    archive.Require(eliteModel.empty() || Mesh::Exists(eliteModel), "the name of a model as its eliteModel");
}

void EnemyFigure::RequireEvents(const Archive& archive, std::span<const EnemyCallbackType> events) const {
    for (const EnemyCallbackType type : events) {
        archive.Require(Raises(AnimationLibrary::Graph(graph), type),
                        "a graph with the event " + std::string(EnemyAnimationCallback::EventName(type)));
    }
}

void BuildEnemyBody(BaseEnemyBehavior& enemy, const EnemyFigure& figure) {
    Object& root = enemy.GetObject();
    root.SetLayer(PhysicsHelper::LAYER_ENEMY);
    root.SetTag(PhysicsHelper::TAG_ENEMY);
    // Centred at half the height, so the capsule stands on the root's origin: at a height of 3 it
    // reaches from 0 to 3.
    root.AddComponent<CapsuleCollider>(figure.radius, figure.height, kUp * figure.height * 0.5f).SetTrigger(true);
    // Kinematic, so that forces and gravity do not move the root against its agent.
    root.AddComponent<Rigidbody>().SetKinematic(true);
    root.AddComponent<NavMeshAgent>().radius = figure.radius;

    BuildModel(enemy, figure);
    // The tier must be set on the behaviour before this call, or the bar gets the wrong style.
    const HealthBarStyle style = enemy.tier == EnemyTier::Boss ? HealthBarStyle::Boss : HealthBarStyle::Enemy;
    enemy.healthbarBehaviour = BuildHealthBar(root.GetTransform(), style, kUp * figure.healthBarHeight);
    enemy.FreezEffect = BuildIce(root.GetTransform(), figure.height / kFrameHeight);
}

EnemyWeapon AddEnemyWeapon(BaseEnemyBehavior& enemy, std::string_view model, EnemyGrip grip) {
    if (grip == EnemyGrip::BothHands) {
        // Must happen before the hand is chosen below, so that a two-handed weapon hangs on the
        // rear grip and not on a hand.
        enemy.rightHandBone = enemy.meshRenderer->GetBone("rearGrip");
        enemy.leftHandBone = enemy.meshRenderer->GetBone("foreGrip");
    }

    // It hangs on the hand, so that it falls with the body once the rig lets go.
    Transform& hand = grip == EnemyGrip::LeftHand ? *enemy.leftHandBone : *enemy.rightHandBone;
    Object& weapon = Object::Create("Weapon", &hand);
    Transform& tip = AddModel(weapon, model).GetBone("tip");
    // Lies at the weapon's origin, which is where the holding bone is.
    Transform& handle = Object::Create("Handle", &weapon.GetTransform()).GetTransform();

    auto& rig = weapon.AddComponent<WeaponRigBehavior>();
    rig.primaryHandType = grip == EnemyGrip::RightHand ? PrimaryHandType::Right : PrimaryHandType::Left;
    rig.primaryHandAnchor = handle;
    if (grip == EnemyGrip::BothHands) {
        Transform& foreHandle = Object::Create("Fore handle", &weapon.GetTransform()).GetTransform();
        // Marks on the weapon where the fore grip is at build time, so the distance between the
        // two handles is fixed from here on.
        foreHandle.SetPosition(enemy.leftHandBone->Position());
        rig.rigType = WeaponRigType::TwoHanded;
        // With two hands the left one leads, at the fore handle, and the first handle passes to
        // the right hand as the off hand.
        rig.primaryHandAnchor = foreHandle;
        rig.offHandAnchor = handle;
    }
    // Adds to the list and replaces nothing, so a second call gives the enemy a second weapon.
    enemy.weapons.emplace_back(rig);
    return {rig, weapon, tip};
}
