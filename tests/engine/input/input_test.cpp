/*
 * Checks how raw input becomes the state that a frame sees. Events sent through Input are queued
 * and take effect when RunFrames runs, so a test sends first, runs a frame and then reads
 * Pointers, Keyboard, Mouse or Gamepad. The SystemInput tests start one step earlier, with SDL
 * events that have to be translated before they reach the same state.
 */
#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/device/vibrator.h"
#include "engine/input/system_input.h"
#include "support/frames.h"
#include "support/matchers.h"

namespace {

TEST(InputTest, ADoubleTapWithinOneFrameIsSpreadOutAndKeepsItsPlaces) {
    Input::PressPointer(0, {10, 10});
    Input::MovePointer(0, {30, 10});
    Input::ReleasePointer(0);
    Input::PressPointer(0, {50, 50});
    Input::ReleasePointer(0);

    // A frame carries one press or one release, so the two taps take four frames. The move shares
    // the frame of the first release, which therefore happens at (30, 10) and not where the finger
    // went down.
    const std::pair<bool, Vector2> frames[] = {
        {true, {10, 10}}, {false, {30, 10}}, {true, {50, 50}}, {false, {50, 50}}};
    for (const auto& [isPress, position] : frames) {
        RunFrames();
        // An assertion that stops the test, because front() on an empty list is undefined.
        ASSERT_EQ(Pointers::All().size(), 1u);
        const Pointer& pointer = Pointers::All().front();
        EXPECT_EQ(pointer.state.wasPressed, isPress);
        EXPECT_EQ(pointer.state.wasReleased, !isPress);
        EXPECT_TRUE(IsNear(pointer.position, position));
    }
    // The last release is reported for one frame, after which the pointer is gone.
    RunFrames();
    EXPECT_TRUE(Pointers::All().empty());
}

TEST(InputTest, LosingFocusLetsGoOfEverythingWithoutATap) {
    Input::SetKey(Key::W, true);
    Input::PressPointer(Pointer::kMouseId, {1, 1});
    Input::SetGamepadStick(GamepadStick::Left, {1, 0});
    RunFrames(2);
    EXPECT_TRUE(Keyboard::IsHeld(Key::W));
    // Only the first of the two frames saw the key go down; holding it does not count as use.
    EXPECT_FALSE(Keyboard::WasUsedThisFrame());

    FrameLoop::SetFocus(false);
    RunFrames();
    EXPECT_FALSE(Keyboard::IsHeld(Key::W));
    EXPECT_TRUE(Mouse::LeftButton().wasReleased);
    // The release is marked as cancelled, which lets a listener tell it from a finished tap.
    EXPECT_TRUE(Pointers::Find(Pointer::kMouseId)->wasCancelled);
    EXPECT_TRUE(Gamepad::Current()->IsAtRest());
}

TEST(InputTest, TheGamepadInUseStaysCurrentWhateverTheNoiseOfAnother) {
    Input::ConnectGamepad(1);
    Input::ConnectGamepad(2);
    Input::SetGamepadButton(GamepadButton::A, true, 1);
    // A small drift like that of a worn stick. It must neither take over from gamepad 1 nor, once
    // gamepad 2 is current, read as anything but zero.
    Input::SetGamepadStick(GamepadStick::Left, {0.05f, 0.05f}, 2);
    RunFrames();
    EXPECT_EQ(Gamepad::Current()->Id(), 1);

    Input::DisconnectGamepad(1);
    RunFrames();
    EXPECT_EQ(Gamepad::Current()->Id(), 2);
    EXPECT_EQ(Gamepad::Current()->LeftStick(), Vector2(0.0f));
}

class SystemInputTest : public testing::Test {
public:
    SystemInputTest() {
        // The hint has to be set before the video subsystem starts. Override priority lets it win
        // over an environment variable, so no display is needed.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    ~SystemInputTest() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    void RunSystemFrame() {
        // Empties SDL's queue first, so that the engine frame sees everything that arrived.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) input.Handle(event);
        RunFrames();
    }

    void Touch(Uint32 type, SDL_FingerID finger, float x, float y) {
        // Goes to the handler directly, without SDL's queue. SDL gives touch positions as
        // fractions from the top left.
        input.Handle({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}});
    }

    SystemInput input;
};

TEST_F(SystemInputTest, FingersGetSmallNumbersAndCountFromTheBottomLeft) {
    // SDL finger ids have 64 bits and can be large or negative, while the engine hands out 0 and
    // 1. The height turns over: (1 - 0.25) * 960 = 720.
    Touch(SDL_FINGERDOWN, 1LL << 40, 0.5f, 0.25f);
    Touch(SDL_FINGERDOWN, -1, 0.0f, 1.0f);
    RunFrames();
    ASSERT_EQ(Pointers::All().size(), 2u);
    EXPECT_TRUE(IsNear(Pointers::Find(0)->position, {270, 720}));
    EXPECT_TRUE(IsNear(Pointers::Find(1)->position, {0, 0}));

    Touch(SDL_FINGERUP, 1LL << 40, 0.5f, 0.25f);
    // The first frame reports the release and the second drops the finger. The other one keeps its
    // number 1.
    RunFrames(2);
    EXPECT_EQ(Pointers::Find(0), nullptr);
    EXPECT_TRUE(Pointers::Find(1)->state.isHeld);
}

TEST_F(SystemInputTest, AGamepadIsPluggedInSteersRumblesAndIsPulledOut) {
    // Rumble is a plain C function pointer, so its lambda cannot capture; a static can be used
    // without that.
    static std::vector<int> rumblePercents;
    const SDL_VirtualJoystickDesc description{
        .version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
        .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
        .naxes = SDL_CONTROLLER_AXIS_MAX,
        .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
        .Rumble =
            [](void*, Uint16 power, Uint16) {
                rumblePercents.push_back(RoundToInt(power * 100.0 / SDL_MAX_UINT16));
                return 0;
            },
    };
    const int index = SDL_JoystickAttachVirtualEx(&description);
    ASSERT_GE(index, 0) << SDL_GetError();
    RunSystemFrame();
    ASSERT_NE(Gamepad::Current(), nullptr);

    // SDL finds a joystick by instance id only once it is open, so this must follow the frame in
    // which the handler saw it arrive.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    // SDL's vertical axis is lowest when pushed up, which the engine turns into +1.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_BACK, SDL_PRESSED);
    RunSystemFrame();
    EXPECT_TRUE(IsNear(Gamepad::Current()->LeftStick(), {0, 1}));
    EXPECT_TRUE(Gamepad::Current()->Get(GamepadButton::Select).wasPressed);

    const std::int64_t lengths[] = {100, 100, 300};
    const int amplitudes[] = {255, 0, 1};
    // The lengths are milliseconds, and -1 means no repeat. An amplitude of 1 in 255 would be too
    // weak to feel, so it is raised to 20 percent.
    Device::Current().GetVibrator()->Vibrate(VibrationEffect::CreateWaveform(lengths, amplitudes, -1));
    RunSeconds(1.0f);
    EXPECT_THAT(rumblePercents, testing::ElementsAre(100, 0, 20));

    SDL_JoystickDetachVirtual(index);
    RunSystemFrame();
    EXPECT_EQ(Gamepad::Current(), nullptr);
    // With the gamepad gone the call still has to return normally.
    Device::Current().GetVibrator()->Vibrate(50);
}

}  // namespace
