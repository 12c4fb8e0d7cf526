/*
 * Builds pickup objects and registers four of them as templates. A builder makes the root object,
 * puts the drop behaviour on it and passes that behaviour to a shared step, which adds the
 * trigger, the animator and a child for the look. Models, the card's sign and its glow then hang
 * on that child, while the other glows hang on the root. Parts that the behaviour needs later are
 * stored in its fields during the build.
 */
#include "content/drops/pickups.h"

#include "content/drops/world_sign.h"
#include "engine/animation/animator.h"
#include "engine/particles/effects.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "player/common/physics_helper.h"
#include "run/drops/drop_behaviors.h"
#include "run/drops/weapon_card_drop_behavior.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

// Radius of the trigger. Its centre is 0.5 above the root, so it spans heights from -0.4 to 1.4.
constexpr float kReach = 0.9f;

Object& AddBody(BaseDropBehavior& pickup, std::string_view idleGraph) {
    Object& root = pickup.GetObject();
    root.SetTag(PhysicsHelper::TAG_ITEM);
    root.SetLayer(PhysicsHelper::LAYER_INTERACTABLE);
    pickup.itemCollider = root.AddComponent<SphereCollider>(kReach, Vector3(0.0f, 0.5f, 0.0f));
    pickup.itemCollider->SetTrigger(true);

    // The animator goes on the root but the look goes on this child, so the bobbing and turning
    // leave the root and its trigger in place.
    Object& body = Object::Create("Body", &root.GetTransform());
    pickup.animator = root.AddComponent<Animator>(idleGraph);
    return body;
}

ObjectTemplate::Builder CurrencyPickup(std::string model) {
    // The builder owns its copy of the model's name, because it runs after this call has returned.
    return [model = std::move(model)](Transform* parent) -> Object& {
        Object& root = Object::Create("Pickup", parent);
        AddModel(AddPickupBody(root.AddComponent<CurrencyDropBehavior>()), model);
        return root;
    };
}

Object& BuildHeal(Transform* parent) {
    Object& root = Object::Create("Pickup", parent);
    AddModel(AddPickupBody(root.AddComponent<HealDropBehaviour>()), "pickups/heal");
    Effects::Create("Heal Glow", &root.GetTransform(), Effects::Start::WhenActivated);
    return root;
}

Object& BuildWeaponCard(Transform* parent) {
    constexpr float kHeight = 1.0f;
    Object& root = Object::Create("Pickup", parent);
    auto& card = root.AddComponent<WeaponCardDropBehavior>();
    Object& body = AddBody(card, "drops/hovering");

    // At the sign's scale of 0.01 the card is 1.5 wide and 1.96 high in the world.
    Canvas& sign = WorldSign(body, kHeight, {150.0f, 196.0f});
    KeepFacingCamera(sign);
    kit::Chip(sign, at::Fill(), kit::kCream);
    card.backImage = kit::Picture(sign, "ui/chip_plain", at::Fill(15.0f, 15.0f, 15.0f, 52.0f));
    card.itemImage = kit::Icon(*card.backImage, "", at::Fill(4.0f));
    card.titleText = kit::PlainLabel(sign, "", 30.0f, at::BottomBand(30.0f, 40.0f, 12.0f));

    ParticleSystem& glow = Effects::Create("Card Glow", &body.GetTransform(), Effects::Start::WhenActivated);
    // Lifts the glow to the height of the sign's centre, so that it surrounds the card and not the
    // foot of the pickup.
    glow.GetTransform().SetLocalPose(kUp * kHeight, kNoRotation, kZero);
    card.particleObject = glow.GetObject();
    // An effect may consist of nested particle systems, so the card gets a list of them and not
    // just the top one.
    for (ParticleSystem* particles : glow.GetObject().GetComponentsInChildren<ParticleSystem>()) {
        card.rarityParticles.emplace_back(particles);
    }
    return root;
}

}  // namespace

Object& AddPickupBody(BaseDropBehavior& pickup) {
    return AddBody(pickup, "drops/spinning");
}

void AddPrizeLook(BaseDropBehavior& pickup, std::string_view model, float scale) {
    // Lift and scale go on an object of their own below the body, so a scale of 1.5 enlarges the
    // model but not the trigger or the glow, which sits on the root.
    Object& prize = Object::Create("Prize", &AddPickupBody(pickup).GetTransform());
    prize.GetTransform().SetLocalPose(kUp * 0.6f, kNoRotation, Vector3(scale));
    AddModel(prize, model);
    Effects::Create("Chest Glow", &pickup.GetTransform(), Effects::Start::WhenActivated);
}

void RegisterPickups() {
    // Coins and resources share one behaviour and differ here just in their model.
    ObjectTemplate::Register("Coin Pickup", CurrencyPickup("pickups/coin"));
    ObjectTemplate::Register("Resource Pickup", CurrencyPickup("pickups/log"));
    ObjectTemplate::Register("Heal Pickup", &BuildHeal);
    ObjectTemplate::Register("Weapon Card Pickup", &BuildWeaponCard);
}
