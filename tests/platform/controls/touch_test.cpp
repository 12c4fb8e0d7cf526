/*
 * Steers with simulated fingers and checks who gets a touch: a button on the page, a button in the
 * world, the attack button or the joystick. Positions are in screen pixels, and the helpers act on
 * a default finger unless a number is given, which lets a second finger act beside it. A press
 * stays down until it is lifted, so one test can look at the state in between.
 */
#include "controls_fixture.h"

namespace Corvane {
namespace {

class TouchTest : public ControlsTest {
protected:
    static constexpr float kRingRadius = 75.0f;  // pixels
    static constexpr Vector2 kTouch{120.0f, 300.0f};

    void SetUp() override { Start(InputDevice::Touch); }

    Vector2 RingPosition() const { return joystick->backgroundImage->GetTransform().Position(); }
};

TEST_F(TouchTest, TheRingJumpsToTheFingerWhichSteersFromThere) {
    const Vector2 rest = RingPosition();
    EXPECT_TRUE(joystick->tutorialPointer->IsActiveSelf());
    PressAt(kTouch);
    EXPECT_TRUE(IsNear(RingPosition(), kTouch));
    EXPECT_FALSE(joystick->tutorialPointer->IsActiveSelf());

    // Offsets are in ring radii. A tiny one gives no movement although the finger still counts as
    // steering, -0.5 passes unchanged, and (3, -4), which is 5 long, is cut to (0.6, -0.8).
    const std::pair<Vector2, Vector3> cases[] = {
        {{0.02f, 0}, kZero}, {{0, 1}, {0, 0, 1}}, {{-0.5f, 0}, {-0.5f, 0, 0}}, {{3, -4}, {0.6f, 0, -0.8f}}};
    for (const auto& [radii, movement] : cases) {
        MoveFinger(kTouch + radii * kRingRadius);
        EXPECT_TRUE(IsNear(Movement(), movement));
        EXPECT_TRUE(IsSteering());
        // The knob follows the cut movement, not the finger: for (3, -4) it stands at (45, -60)
        // pixels from the ring's middle, times handleRange.
        const Vector2 knob = Vector2(joystick->handleImage->GetTransform().Position()) - kTouch;
        EXPECT_TRUE(IsNear(knob, Vector2(movement.x, movement.z) * kRingRadius * joystick->handleRange));
    }

    LiftFinger();
    EXPECT_FALSE(IsSteering());
    EXPECT_EQ(Movement(), kZero);
    EXPECT_TRUE(IsNear(RingPosition(), rest));
}

TEST_F(TouchTest, ButtonsOnThePageAndInTheWorldComeBeforeSteering) {
    AddWorldButton();
    EXPECT_TRUE(TapOn(pauseButton->GetObject()));
    EXPECT_EQ(pauseClicks, 1);

    // The finger lands on the world button, which keeps it: dragging it away does not steer, and
    // lifting it elsewhere still clicks.
    DragFinger(kScreenMiddle, kTouch);
    EXPECT_FALSE(IsSteering());
    LiftFinger();
    EXPECT_EQ(worldClicks, 1);
    EXPECT_TRUE(joystick->tutorialPointer->IsActiveSelf());
}

TEST_F(TouchTest, OtherFingersDoNotDisturbTheOneThatSteers) {
    AddWorldButton();
    // Finger 1 is down first, yet the finger at kTouch steers, and neither the move nor the lift
    // of finger 1 shows in the movement.
    PressAt({400, 200}, 1);
    PressAt(kTouch);
    MoveFinger(kTouch + Vector2(kRingRadius, 0));
    MoveFinger({400, 100}, 1);
    LiftFinger(1);
    EXPECT_TRUE(IsNear(Movement(), kRight));

    PressAt(kScreenMiddle, 1);
    LiftFinger(1);
    MoveFinger(kTouch + Vector2(0, kRingRadius));
    EXPECT_TRUE(IsNear(Movement(), kForward));
    EXPECT_EQ(worldClicks, 1);
}

TEST_F(TouchTest, DisablingMovementDropsTheTouchUntilTheNextOne) {
    // The finger stays down after the drag, so enabling movement again meets an old touch, and
    // only a new press may steer.
    DragFinger(kTouch, kScreenMiddle);
    Control::DisableMovementControl();
    EXPECT_EQ(Movement(), kZero);
    Control::EnableMovementControl();
    MoveFinger(kTouch);
    EXPECT_FALSE(IsSteering());

    LiftFinger();
    PressAt(kTouch);
    EXPECT_TRUE(IsSteering());

    // The joystick goes with the page and must not stay behind as the current control. Disabling
    // movement has to work without one.
    DestroyNow(page->GetObject());
    EXPECT_EQ(Control::CurrentControl(), nullptr);
    Control::DisableMovementControl();
}

TEST_F(TouchTest, TheAttackButtonIsHeldBesideTheJoystickAndLetsGoWhenHidden) {
    // Set before any button exists, which the static call has to bear.
    AttackButtonBehavior::SetReloadFill(0.5f);
    AttackButtonBehavior& attack = BuildAttackButton(*page);
    std::vector<bool> states;
    AttackButtonBehavior::onStatusChanged.Add(Unowned([&](bool pressed) {
        EXPECT_EQ(AttackButtonBehavior::IsButtonPressed(), pressed);
        states.push_back(pressed);
    }));
    AttackButtonBehavior::SetReloadFill(0.25f);
    EXPECT_EQ(attack.GetTransform().Find("Reload Ring")->GetComponent<Image>()->FillAmount(), 0.25f);

    // Finger 1 holds the joystick while the default finger taps. The tap gives true and false; the
    // second press gives true, and hiding the button gives the last false without a lift.
    PressAt(kTouch, 1);
    TapAt(attack.GetTransform().Position());
    EXPECT_TRUE(IsSteering());
    PressAt(attack.GetTransform().Position());
    attack.SetActive(false);
    EXPECT_THAT(states, testing::ElementsAre(true, false, true, false));
}

}  // namespace
}  // namespace Corvane
