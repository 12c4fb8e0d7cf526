/*
 * Drives the controls with simulated keys, a gamepad and a mouse, and checks the movement vector,
 * the change from one device to another and the groups of gamepad buttons. Tests on the shared
 * fixture start it for one device, feed input and run a few frames before they look, since input
 * takes effect only when frames run. The last test needs no page and works on the input actions
 * directly.
 */
#include "controls_fixture.h"
#include "platform/controls/device_control.h"
#include "platform/controls/input_actions.h"

namespace Corvane {
namespace {

using DevicesTest = ControlsTest;
using Tag = UIGamepadButtonTag;

// The release is set without running a frame, so the button counts as held until the caller runs
// one.
void TapGamepad(GamepadButton button) {
    Input::SetGamepadButton(button, true);
    RunFrames();
    Input::SetGamepadButton(button, false);
}

TEST_F(DevicesTest, KeysGiveTheMovementVector) {
    Start(InputDevice::Keyboard);
    int activations = 0;
    Control::CurrentControl()->OnMovementInputActivated.Add(Unowned([&] { ++activations; }));

    // Keys for the same direction count once, opposite keys cancel out, and a diagonal is brought
    // to length 1: D with the up arrow gives (1, 0, 1), whose length is 1.414, and 1 / 1.414 is
    // 0.7071.
    const std::pair<std::vector<Key>, Vector3> cases[] = {
        {{Key::W}, {0, 0, 1}},
        {{Key::A, Key::LeftArrow}, {-1, 0, 0}},
        {{Key::D, Key::UpArrow}, {0.7071f, 0, 0.7071f}},
        {{Key::RightArrow, Key::A, Key::S}, {0, 0, -1}},
        {{Key::W, Key::DownArrow}, kZero},
    };
    for (const auto& [keys, movement] : cases) {
        for (const Key key : keys) Input::SetKey(key, true);
        RunFrames(3);
        EXPECT_TRUE(IsNear(Movement(), movement));
        EXPECT_EQ(IsSteering(), movement != kZero);
        // The frame without keys ends the movement, so that the next case counts as a new
        // activation.
        Input::ReleaseAll();
        RunFrames();
    }
    // Five cases ran, but W with the down arrow adds up to zero and activates nothing.
    EXPECT_EQ(activations, 4);

    Control::DisableMovementControl();
    Input::SetKey(Key::W, true);
    RunFrames();
    EXPECT_EQ(Movement(), kZero);
}

TEST_F(DevicesTest, TheLeftStickGivesTheMovementVector) {
    Start(InputDevice::Gamepad);
    // The stick's y becomes z. The values fit a dead zone of 0.1 with the rest stretched to the
    // full range: 0.05 gives nothing, and 0.55 gives (0.55 - 0.1) / 0.9 = 0.5. A full diagonal is
    // cut to length 1.
    const std::pair<Vector2, Vector3> cases[] = {
        {{0.05f, 0}, kZero}, {{0, 1}, {0, 0, 1}}, {{-0.55f, 0}, {-0.5f, 0, 0}}, {{1, -1}, {0.7071f, 0, -0.7071f}}};
    for (const auto& [stick, movement] : cases) {
        Input::SetGamepadStick(GamepadStick::Left, stick);
        RunFrames();
        EXPECT_TRUE(IsNear(Movement(), movement));
        EXPECT_EQ(IsSteering(), movement != kZero);
    }
    // The stick is still at (1, -1) from the last case, so the zero below comes from the switch
    // and not from a stick at rest.
    Control::DisableMovementControl();
    RunFrames();
    EXPECT_EQ(Movement(), kZero);
}

TEST_F(DevicesTest, KeyboardAndGamepadHandOverToEachOther) {
    Start(InputDevice::Keyboard);
    std::vector<InputType> changes;
    // Added after Start, so the choice of the first device is not in the list.
    Control::OnInputChanged.Add(Unowned([&](InputType type) { changes.push_back(type); }));

    Input::SetGamepadStick(GamepadStick::Left, {0.05f, 0});
    RunFrames(2);
    EXPECT_TRUE(changes.empty()) << "noise is no use of the gamepad";
    Input::SetGamepadStick(GamepadStick::Left, {1, 0});
    RunFrames(2);
    EXPECT_TRUE(IsNear(Movement(), kRight));
    // The stick stays pushed to the right, so the new key has to win over a gamepad that is held
    // but does not change.
    Input::SetKey(Key::W, true);
    RunFrames(2);
    EXPECT_TRUE(IsNear(Movement(), kForward));
    // The tap hands control back to the gamepad, so that pulling it out has a change to the
    // keyboard to report. W is still down all the while.
    TapGamepad(GamepadButton::A);
    Input::DisconnectGamepad();
    RunFrames(2);

    using enum InputType;
    EXPECT_THAT(changes, testing::ElementsAre(Gamepad, Keyboard, Gamepad, Keyboard));
    // Each handover has to replace the device control; four changes must not leave several
    // components reading input side by side.
    EXPECT_EQ(Initializer::GameObject()->GetComponents<DeviceControl>().size(), 1u);
    Control::ChangeInputType(UIJoystick);
    EXPECT_EQ(Control::CurrentControl(), nullptr);
}

TEST_F(DevicesTest, UnderKeyboardInputTheMousePressesButtonsButDoesNotSteer) {
    Start(InputDevice::Keyboard);
    AddWorldButton();
    // Enabling movement must not bring up the joystick while the keyboard is in use.
    Control::EnableMovementControl();
    EXPECT_FALSE(joystick->GetObject().IsActiveSelf());

    ClickMouse(pauseButton->GetTransform().Position());
    ClickMouse(kScreenMiddle);
    EXPECT_EQ(pauseClicks, 1);
    EXPECT_EQ(worldClicks, 1);

    kit::Backdrop(*page);
    ClickMouse(kScreenMiddle);
    EXPECT_EQ(worldClicks, 1) << "a panel covers the world";
}

TEST_F(DevicesTest, AGamepadPressesOnlyAUsableButtonOfAnActiveGroup) {
    Start(InputDevice::Keyboard);
    UIGamepadButton& badge = AddGamepadBadge(*pauseButton, GamepadButtonType::Start, Tag::Game);
    // Returns the running total, not the clicks of this one press, so an unchanged number below
    // means that the press was ignored.
    const auto clicksAfterPress = [&] {
        TapGamepad(GamepadButton::Start);
        RunFrames(4);
        return pauseClicks;
    };
    // The first press finds its group inactive and clicks nothing, but it still makes the gamepad
    // the current device, and that shows the icon.
    EXPECT_FALSE(badge.gamepadButtonIcon->GetObject().IsActiveSelf());
    EXPECT_EQ(clicksAfterPress(), 0);
    EXPECT_TRUE(badge.gamepadButtonIcon->GetObject().IsActiveSelf());
    EXPECT_EQ(badge.gamepadButtonIcon->GetSprite().Name(), "gamepad/start");

    UIGamepadButton::EnableTag(Tag::Game);
    EXPECT_EQ(clicksAfterPress(), 1);
    pauseButton->SetInteractable(false);
    EXPECT_EQ(clicksAfterPress(), 1);
    pauseButton->SetInteractable(true);
    badge.SetFocus(false);
    EXPECT_EQ(clicksAfterPress(), 1);
    EXPECT_FALSE(badge.gamepadButtonIcon->GetObject().IsActiveSelf());
}

// A gamepad press switches its own group off at once, so that a second button of it cannot open a second window,
// and the groups that it enables two frames later, so that the same press does not reach them.
TEST_F(DevicesTest, AClickSwitchesTheGroupsButAGamepadPressEnablesOnlyTwoFramesLater) {
    Start(InputDevice::Gamepad);
    UIGamepadButton& badge = AddGamepadBadge(*pauseButton, GamepadButtonType::B, Tag::MainMenu);
    badge.buttonsToDisable = Tag::MainMenu;
    badge.buttonsToEnable = Tag::Pause | Tag::Settings;
    int otherClicks = 0;
    Button& other = kit::Button(*page, "OTHER", kit::Tone::Blue, at::Top(0, 300, 300, 132));
    other.onClick.Add(Unowned([&otherClicks] { ++otherClicks; }));
    AddGamepadBadge(other, GamepadButtonType::X, Tag::MainMenu);

    // Each tap runs one frame. B clicks and switches MainMenu off, so X finds its group inactive
    // one frame later, and the groups to enable are still waiting.
    TapGamepad(GamepadButton::B);
    TapGamepad(GamepadButton::X);
    EXPECT_EQ(pauseClicks, 1);
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), Tag::None);
    RunFrames(2);
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), Tag::Pause | Tag::Settings);

    // With no group active a gamepad press would do nothing, but a mouse click does not depend on
    // the groups and still switches them.
    UIGamepadButton::DisableAllTags();
    ClickMouse(pauseButton->GetTransform().Position());
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), Tag::Pause | Tag::Settings);
}

TEST(InputActionsTest, AnEnabledMapReportsItsActions) {
    auto& actions = Object::Create("Actions").AddComponent<InputActions>();
    std::vector<InputAction::Stage> stages;
    actions.Player().AddCallbacks(
        Unowned([&](const InputAction&, InputAction::Stage stage) { stages.push_back(stage); }));
    Input::SetKey(Key::W, true);
    RunFrames();
    EXPECT_TRUE(stages.empty());

    // W was down before the map was enabled. The action still starts from the held key, and two
    // frames of holding report Performed only once.
    actions.Player().Enable();
    actions.UI().Enable();
    RunFrames(2);
    EXPECT_TRUE(IsNear(actions.Get(InputActions::PlayerAction::Move).ReadValue(), {0, 1}));
    Input::SetKey(Key::W, false);
    RunFrames();
    using enum InputAction::Stage;
    EXPECT_THAT(stages, testing::ElementsAre(Started, Performed, Canceled));
}

}  // namespace
}  // namespace Corvane
