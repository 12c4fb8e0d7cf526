/*
 * Builds the joystick, the attack button and the gamepad badge. The joystick is a nest of images,
 * with the knob and the tutorial hand inside the ring and the ring inside the touch area, whose
 * object carries the components. A badge differs in that it extends a button which already exists.
 */
#include "content/controls/control_widgets.h"

#include "engine/animation/animation.h"
#include "engine/scene/scene.h"
#include "run/tutorial/move_hint_placement.h"

using namespace Corvane;

namespace {

constexpr float kRingSize = 300.0f;
constexpr float kKnobSize = 140.0f;
// Both anchors of the ring sit at this point, so it keeps its size of 300 on every screen. In an
// area 1920 high its middle rests about 326 units above the bottom.
constexpr Vector2 kRingRest{0.5f, 0.17f};  // as a fraction of the touch area
constexpr float kBadgeSize = 72.0f;

// The clip moves the box, whose middle is the fingertip.
Image& BuildTutorialHand(const Image& ring) {
    const RectTransform& hand = kit::Box(ring, "Tutorial Hand", at::Sized(0, 0));
    return kit::Icon(hand, "icons/hand", at::Center(22, -84, 200, 200));
}

}  // namespace

Joystick& BuildJoystick(kit::Parent parent) {
    Image& area = kit::Named("Joystick", kit::Backdrop(parent, kClear));
    area.GetTransform().SetAsFirstSibling();
    const Place rest{kRingRest, kRingRest, Vector2(0.0f), Vector2(kRingSize)};
    Image& ring = kit::Named("Ring", kit::Picture(area, "controls/joystick_ring", rest));
    Image& knob = kit::Named("Knob", kit::Picture(ring, "controls/joystick_knob", at::Sized(kKnobSize, kKnobSize)));

    auto& joystick = area.GetObject().AddComponent<Joystick>();
    joystick.backgroundImage = ring;
    joystick.handleImage = knob;
    joystick.handleDisableColor = kit::kCream;
    joystick.handleActiveColor = kit::kGold;
    joystick.handleRange = 0.7f;
    joystick.deadZone = 0.05f;
    joystick.useTutorial = true;
    Image& hand = BuildTutorialHand(ring);
    // The pointer is the empty box around the icon, so moving or hiding it takes the hand along.
    // MoveHintPlacement below gets the icon itself.
    joystick.tutorialPointer = hand.GetTransform().Parent()->GetObject();
    area.GetObject().AddComponent<Animation>("controls/joystickHint");
    auto& placement = area.GetObject().AddComponent<Brakkan::MoveHintPlacement>();
    placement.joystick = joystick;
    placement.hand = hand;
    return joystick;
}

AttackButtonBehavior& BuildAttackButton(kit::Parent parent, const Place& place) {
    Image& face = kit::Named("Attack Button", kit::Picture(parent, "controls/attack_button", place));
    // The face has to be a raycast target to receive touches.
    face.raycastTarget = true;
    Image& reloadRing = kit::Named("Reload Ring", kit::Picture(face, "controls/reload_ring", at::Fill()));
    reloadRing.SetFill(Image::Fill::Clockwise);
    // At the default size of 260 the margin is 65 and the crosshair 130 wide. The 4 units taken
    // from the top and added at the bottom lift it a little.
    const float margin = place.size.x * 0.25f;
    kit::Icon(face, "controls/crosshair", at::Fill(margin, margin - 4, margin, margin + 4));
    return face.GetObject().AddComponent<AttackButtonBehavior>();
}

UIGamepadButton& AddGamepadBadge(Button& button, GamepadButtonType type, UIGamepadButtonTag tag) {
    Image& icon = kit::Icon(button, "", at::TopLeft(14, 10, kBadgeSize, kBadgeSize));
    kit::KeepInsideScreen(icon, kit::kBadgeMargin);
    // Without gamepad data the icon simply stays blank, and the badge is still wired.
    if (const GamepadData* icons = Control::GetGamepadData()) icon.SetSprite(icons->GetButtonIcon(type));

    Ref<UIGamepadButton> badge;
    // The reference is filled inside the callback and used right after it, so this relies on Wire
    // running the callback before it returns.
    Scene::Wire([&] {
        badge = button.GetObject().AddComponent<UIGamepadButton>();
        badge->buttonType = type;
        badge->buttonTag = tag;
        badge->gamepadButtonIcon = kit::Hidden(kit::Named("Gamepad Badge", icon));
    });
    return *badge;
}
