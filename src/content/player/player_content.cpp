/*
 * Builds the player's body and its looks as separate templates. The body carries what plays the
 * game: collider, navigation agent, enemy detector, aim ring, health bar and effects. A look
 * carries what is seen: model, ragdoll, animator, and the rigs that keep the hands on the gun.
 * RegisterPlayerTemplates registers both, along with a pickup for each character, while the menu's
 * pedestal builds the same body directly. The measurements, colours and characters come from the
 * data that Settings gives.
 */
#include "content/player/player_content.h"

#include "content/drops/pickups.h"
#include "content/player/gun_templates.h"
#include "content/player/health_bar.h"
#include "engine/animation/animator.h"
#include "engine/animation/two_bone_ik.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/particles/effects.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/ragdoll.h"
#include "engine/storage/assets.h"
#include "player/body/aim_ring_behavior.h"
#include "player/body/character_graphics.h"
#include "player/body/characterlook.h"
#include "player/character_behaviour.h"
#include "player/characters/pedestal_behavior.h"
#include "player/common/damage_numbers.h"
#include "player/common/physics_helper.h"
#include "player/common/ring_effect_controller.h"
#include "run/drops/drop_behaviors.h"
#include "tween/effects/footstep_particle_pool.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

// Lower orders are drawn first, so what lies on the ground stays beneath things of order 0.
constexpr int kGroundMarkingOrder = -1;
constexpr float kCharacterPickupScale = 0.7f;

// AfterRead refuses a character without looks, because RegisterPlayerTemplates takes the first one
// for the pickup, and front() on an empty vector is undefined. All looks of one character share
// its two movement settings.
struct CharacterLooks {
    std::vector<std::string> looks;  // models; the first is also what its pickup shows
    std::string pickup;              // the name of that template
    MovementSettings movement;
    MovementSettings aiming;

    FIELDS(looks, pickup, movement, aiming)

    void AfterRead(Archive& archive) const { archive.Require(!looks.empty(), "at least one look"); }
};

// The radius serves both the collider and the navigation agent, so a change affects hits and path
// finding together. The height goes to the collider alone.
struct PlayerSettings {
    float radius = 0.5f;
    float height = 2.0f;
    float targetCheckDelay = 1.0f;  // seconds
    Color targetRingActiveColor;
    Color targetRingDisabledColor;
    Color targetRingSpecialColor;
    Color aimRingColor;
    std::vector<RagdollPart> ragdoll;
    std::vector<CharacterLooks> characters;

    FIELDS(radius, height, targetCheckDelay, targetRingActiveColor, targetRingDisabledColor, targetRingSpecialColor,
           aimRingColor, ragdoll, characters)
};

const PlayerSettings& Settings() {
    return Assets::Load<PlayerSettings>("data/player");
}

Transform& AddChild(std::string name, Transform& parent) {
    return Object::Create(std::move(name), &parent).GetTransform();
}

// The closure holds its own copy of the model's name, since the template is kept by a component
// long after this call has ended.
ObjectTemplate GroundMarking(const std::string& model) {
    return {model, [model](Transform* parent) -> Object& {
                Object& marking = Object::Create("Marking", parent);
                AddModel(marking, model).sortingOrder = kGroundMarkingOrder;
                return marking;
            }};
}

// `side` is "L" or "R". The target rides on the chest, so the hand keeps up with the gun within a frame's animation.
TwoBoneIK& AddArmRig(const MeshRenderer& model, Rig& rig, const std::string& side) {
    // The solver bends upper arm and forearm until the hand reaches the target, and the hint
    // decides which way the elbow points. For side "L" the bones are armL, forearmL, handL and
    // elbowHintL, so a look's model must have these and their "R" twins.
    auto& arm = model.GetObject().AddComponent<TwoBoneIK>();
    arm.root = model.GetBone("arm" + side);
    arm.mid = model.GetBone("forearm" + side);
    arm.tip = model.GetBone("hand" + side);
    arm.hint = model.GetBone("elbowHint" + side);
    arm.target = AddChild("Hand Target " + side, model.GetBone("weapons"));
    arm.rig = rig;
    return arm;
}

void AddHands(CharacterGraphics& graphics, const MeshRenderer& model) {
    // Both arms refer to this rig, so it has to exist before they are added.
    graphics.mainRig = model.GetObject().AddComponent<Rig>();
    graphics.leftHandRig = AddArmRig(model, *graphics.mainRig, "L");
    graphics.rightHandRig = AddArmRig(model, *graphics.mainRig, "R");
    // The controllers are the solvers' own targets: moving one moves the hand.
    graphics.leftHandController = graphics.leftHandRig->target;
    graphics.rightHandController = graphics.rightHandRig->target;

    // The holders hang on the same bone as the hand targets, so gun and hands follow the animation
    // together.
    Transform& holders = AddChild("Holders", model.GetBone("weapons"));
    graphics.weaponsTransform = holders;
    graphics.minigunHolderTransform = AddChild("Minigun Holder", holders);
    graphics.shootGunHolderTransform = AddChild("Shotgun Holder", holders);
    graphics.rocketHolderTransform = AddChild("Launcher Holder", holders);
    graphics.teslaHolderTransform = AddChild("Tesla Holder", holders);
}

Object& BuildLook(const std::string& modelName, const CharacterLooks& character, Transform* parent) {
    Object& root = Object::Create("Look", parent);
    MeshRenderer& model = AddModel(root, modelName);
    AddRagdoll(root.GetTransform(), Settings().ragdoll, Layers::Number("Ragdoll"));

    auto& graphics = root.AddComponent<CharacterGraphics>();
    graphics.meshRenderer = model;
    graphics.movementSettings = character.movement;
    graphics.movementAimingSettings = character.aiming;
    graphics.footstepParticlePrefab = Effects::Template("Footstep");
    graphics.leftFootTransform = model.GetBone("footL");
    graphics.rightFootTransform = model.GetBone("footR");
    AddHands(graphics, model);

    graphics.characterAnimator = root.AddComponent<Animator>("character/hero");
    auto& handler = root.AddComponent<CharacterAnimationHandler>();
    // The animator gets a plain pointer to the handler. Both sit on the same root, so it stays
    // good as long as the handler is not removed on its own.
    graphics.characterAnimator->Listen("JumpEnding", {&handler, &CharacterAnimationHandler::JumpEnding});

    auto& look = root.AddComponent<Characterlook>();
    // The model is a single piece, so head and body share one material, and the slots for head,
    // back and body all refer to this same root.
    look.HeadMat = look.Body = model.SharedMaterial();
    look.HeadPrefab = look.BodyBackPrefab = root;
    look.BodyPrefab = {root};
    return root;
}

// The detector has an object of its own because a layer belongs to a whole object, and the body is
// already on the player's layer.
EnemyDetector& AddDetector(Transform& player) {
    Object& object = Object::Create("Enemy Detector", &player);
    object.SetLayer(Layers::Number("Detector"));
    object.AddComponent<SphereCollider>().SetTrigger(true);

    auto& detector = object.AddComponent<EnemyDetector>();
    detector.checkDelay = Settings().targetCheckDelay;
    return detector;
}

AimRingBehavior& AddAimRing(Transform& player) {
    Object& object = Object::Create("Aim Ring", &player);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMaterial(Material::Load("transparent"));
    // The colour is set on this renderer's properties and not on the loaded material, which other
    // renderers may use as well.
    renderer.Properties().SetColor(ShaderProperty::kColor, Settings().aimRingColor);
    renderer.sortingOrder = kGroundMarkingOrder;
    return object.AddComponent<AimRingBehavior>();
}

Object& BuildPlayer(Transform* parent) {
    const PlayerSettings& settings = Settings();
    Object& root = Object::Create("Player", parent);
    Transform& body = root.GetTransform();
    root.SetTag(PhysicsHelper::TAG_PLAYER);
    root.SetLayer(PhysicsHelper::LAYER_PLAYER);
    // The centre lies half the height up, which puts the root's origin at the feet: with a height
    // of 2 the centre is at 1 and the capsule reaches from 0 to 2.
    root.AddComponent<CapsuleCollider>(settings.radius, settings.height, kUp * settings.height * 0.5f).SetTrigger(true);

    auto& character = root.AddComponent<CharacterBehaviour>();
    character.agent = root.AddComponent<NavMeshAgent>();
    character.agent->radius = settings.radius;
    // With no turning speed the agent moves the body but does not rotate it, which leaves the
    // facing to other code.
    character.agent->angularSpeed = 0.0f;
    character.enemyDetector = AddDetector(body);
    character.aimRingBehavior = AddAimRing(body);
    character.healthbarBehaviour = BuildHealthBar(body, HealthBarStyle::Player, kZero);
    character.healingParticle = Effects::Create("Heal", &body);
    character.godModeParticle = Effects::Create("God Mode", &body);
    character.targetRingPrefab = GroundMarking("player/target_ring");
    character.targetRingActiveColor = settings.targetRingActiveColor;
    character.targetRingDisabledColor = settings.targetRingDisabledColor;
    character.targetRingSpecialColor = settings.targetRingSpecialColor;
    character.Invisiblechar = Material::Load("ghost");
    return root;
}

}  // namespace

// A character with two looks gives three templates: one per look, under the model's name, and a
// pickup that shows the first look at 0.7 of its size.
void RegisterPlayerTemplates() {
    ObjectTemplate::Register("Player", &BuildPlayer);
    for (const CharacterLooks& character : Settings().characters) {
        for (const std::string& model : character.looks) {
            // Captured by value, because the template is used after the loop, and `model` and
            // `character` are references into the settings.
            ObjectTemplate::Register(model, [model, character](Transform* parent) -> Object& {
                return BuildLook(model, character, parent);
            });
        }
        ObjectTemplate::Register(character.pickup,
                                 PrizePickup<CharacterDropBehavior>(character.looks.front(), kCharacterPickupScale));
    }
    RegisterGunTemplates();
}

void AddPlayerEffects(Object& object) {
    object.AddComponent<FootstepParticlePool>().footstepPrefab = Effects::Template("Footstep");
    object.AddComponent<DamageNumbers>();

    auto& rings = object.AddComponent<RingEffectController>();
    rings.ringEffectPrefab = GroundMarking("player/ring_effect");
    // Fades to a transparent white rather than to a transparent black, so the ring does not darken
    // on its way out.
    rings.defaultGradient = Gradient::Between(kWhite, kWhite.WithAlpha(0.0f));
}

// The body comes from BuildPlayer, as in the game, so a change there shows up in the menu too. It
// gets no look here.
PedestalBehavior& BuildPedestalCharacter(Transform& parent) {
    Object& stand = Object::Create("Pedestal Character", &parent);
    auto& pedestal = stand.AddComponent<PedestalBehavior>();
    pedestal.characterBehaviour = BuildPlayer(&stand.GetTransform()).GetComponent<CharacterBehaviour>();
    return pedestal;
}
