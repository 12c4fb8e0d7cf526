/*
 * Builds the two chests of a run and registers them as templates. AddChestBody gives both their
 * trigger, blocker, animated model and glow, and fills the fields of the behaviour they share, so
 * that behaviour must be on the root first. Above the body the plain chest has a dial that fills
 * up, and the rewarded one a video button in the world.
 */
#include "content/drops/chests.h"

#include "content/controls/control_widgets.h"
#include "content/drops/world_sign.h"
#include "content/economy/economy_widgets.h"
#include "engine/animation/animator.h"
#include "engine/particles/effects.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "player/common/keep_off_players_health.h"
#include "player/common/physics_helper.h"
#include "run/chests/in_game_chest_behavior.h"
#include "run/chests/rewarded_chest_behavior.h"
#include "ui/buttons/world_space_button.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

constexpr float kNoticeRadius = 2.6f;
constexpr float kSignHeight = 4.2f;

// What both chests have: the trigger, a blocker, the model with its clips, and the glow.
void AddChestBody(AbstractChestBehavior& chest, std::string_view model) {
    Object& root = chest.GetObject();
    root.SetTag(PhysicsHelper::TAG_CHEST);
    root.SetLayer(PhysicsHelper::LAYER_INTERACTABLE);
    // The sphere's centre is one unit up, so at ground level it reaches 2.4 units rather than the
    // full 2.6.
    root.AddComponent<SphereCollider>(kNoticeRadius, kUp).SetTrigger(true);

    // A layer belongs to a whole object, so the solid part needs its own: the root is
    // interactable, while this one counts as ground.
    Object& blocker = Object::Create("Blocker", &root.GetTransform());
    blocker.SetLayer(PhysicsHelper::LAYER_GROUND);
    // Raised by half its height of 3, so the box stands on the ground.
    blocker.AddComponent<BoxCollider>(Vector3(2.0f, 3.0f, 1.4f), kUp * 1.5f);

    Object& figure = Object::Create("Model", &root.GetTransform());
    AddModel(figure, model);
    chest.animatorRef = figure.AddComponent<Animator>("drops/chest");
    chest.particle = Effects::Create("Chest Glow", &root.GetTransform(), Effects::Start::WhenActivated).GetObject();
}

Object& BuildChest(Transform* parent) {
    Object& root = Object::Create("Chest", parent);
    auto& chest = root.AddComponent<InGameChestBehavior>();
    AddChestBody(chest, "chests/wooden");

    Canvas& sign = WorldSign(root, kSignHeight, Vector2(220.0f));
    KeepFacingCamera(sign);
    Image& dial = kit::Picture(sign, "ui/circle", at::Fill(), kit::kCream);
    kit::Picture(dial, "ui/ring", at::Fill(12.0f), kit::kPanel);
    // Same place and size as the darker ring below, which serves as the track that this one covers
    // as it fills. The inset of 12 makes both 196 across on a dial of 220.
    Image& ring = kit::Picture(dial, "ui/ring", at::Fill(12.0f), kit::kGreen);
    ring.SetFill(Image::Fill::Clockwise);
    kit::Icon(dial, "icons/chest", at::Fill(52.0f));
    chest.fillCircleHolder = dial.GetTransform();
    chest.fillCircleImage = ring;
    return root;
}

Object& BuildRewardedChest(Transform* parent) {
    Object& root = Object::Create("Rewarded Chest", parent);
    Canvas& sign = WorldSign(root, kSignHeight, {380.0f, 170.0f});
    // Lets pointer presses reach the widgets on this canvas; the plain chest's sign has nothing to
    // press and goes without.
    sign.GetObject().AddComponent<GraphicRaycaster>();
    RectTransform& offer = kit::Box(sign, "Offer");
    offer.GetObject().AddComponent<KeepOffPlayersHealth>();
    kit::Picture(offer, "ui/pointer", at::Bottom(0.0f, -16.0f, 64.0f, 48.0f), kit::kGold);

    Button& button = BuildVideoButton(offer, "OPEN", at::Sized(380.0f, 170.0f), kit::Tone::Gold);
    button.GetObject().SetLayer(Layers::Number("UI"));
    button.GetObject().AddComponent<BoxCollider>();
    // FitCollider comes last, because the collider it fits has to be there already.
    button.GetObject().AddComponent<WorldSpaceButton>().FitCollider();
    auto& offerAnimator = sign.GetObject().AddComponent<Animator>("drops/offer");

    auto& chest = root.AddComponent<RewardedChestBehavior>();
    AddChestBody(chest, "chests/golden");
    chest.rvAnimator = offerAnimator;
    chest.rvButton = button;
    chest.adHolder = offer;
    chest.adCanvas = sign;
    chest.gamepadButton = AddGamepadBadge(button, GamepadButtonType::A, UIGamepadButtonTag::Game);
    // Starts out of focus, so the badge has to be given focus before A is meant for this chest.
    // The middle reel of the ability offer uses A in the same group.
    chest.gamepadButton->isInFocus = false;
    return root;
}

}  // namespace

void RegisterChests() {
    ObjectTemplate::Register("Chest", &BuildChest);
    ObjectTemplate::Register("Rewarded Chest", &BuildRewardedChest);
}
