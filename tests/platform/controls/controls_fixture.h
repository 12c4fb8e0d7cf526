/*
 * Brings up the scene that the control tests share: an initializer with the control module, and a
 * page that holds a pause button and a joystick. Start has to run before a test touches the page,
 * the button or the joystick, because those references are filled in there. Clicks on the buttons
 * are counted in two fields, while the movement helpers ask for the current control at each call
 * and so follow a change of device.
 */
#pragma once

#include "content/controls/control_widgets.h"
#include "core/startup/initializer.h"
#include "core/startup/project_init_settings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "platform/controls/control_init_module.h"
#include "support/matchers.h"
#include "support/pointer.h"
#include "support/tweens.h"
#include "ui/buttons/world_space_button.h"

namespace Corvane {

// A page with a button and the joystick, on a screen of 540 x 960, where a canvas unit is half a pixel.
class ControlsTest : public testing::Test {
protected:
    static constexpr Vector2 kScreenMiddle{270.0f, 480.0f};

    void Start(InputDevice device) {
        Input::SetPreferredDevice(device);
        StartTweenEngine();
        auto module = std::make_unique<ControlInitModule>();
        module->gamepadData = &Assets::Load<GamepadData>("data/gamepad");
        settings.modules.push_back(std::move(module));

        // The initializer gets only the address of the settings, so the module has to be in their
        // list by now, and the fixture has to own them for as long as the scene runs.
        Scene::Wire([this] {
            auto& initializer = Object::Create("Initializer").AddComponent<Initializer>();
            initializer.initSettings = &settings;
            initializer.eventSystem = initializer.GetObject();
        });
        Initializer::GameObject()->GetComponent<Initializer>()->EnableManualActivation();

        Scene::Wire([this] {
            page = kit::ScreenCanvas(nullptr, "Page");
            pauseButton = kit::Button(*page, "PAUSE", kit::Tone::Blue, at::Top(0, 100, 300, 132));
            pauseButton->onClick.Add(Unowned([this] { ++pauseClicks; }));
            joystick = BuildJoystick(*page);
        });
        joystick->Init(*page);
        if (device == InputDevice::Gamepad) Input::ConnectGamepad();
        RunFrames();
    }

    // It shows in the middle of the screen.
    void AddWorldButton() {
        Scene::Wire([this] {
            // The camera and the chest share x = 0 and y = 0, the chest by staying at its default
            // place, which puts the chest under kScreenMiddle.
            Object::Create("Camera").AddComponent<Camera>().GetTransform().SetPosition({0, 0, -10});
            Object& object = Object::Create<RectTransform>("Chest");
            object.AddComponent<Button>().onClick.Add(Unowned([this] { ++worldClicks; }));
            object.AddComponent<BoxCollider>(kOne, kZero);
            object.AddComponent<WorldSpaceButton>();
        });
        RunFrames(2);
    }

    static void ClickMouse(Vector2 position) {
        PressAt(position, Pointer::kMouseId);
        LiftFinger(Pointer::kMouseId);
        RunFrames(2);  // a button in the world clicks a little later
    }

    static Vector3 Movement() { return Control::CurrentControl()->MovementInput(); }
    static bool IsSteering() { return Control::CurrentControl()->IsMovementInputNonZero(); }

    ProjectInitSettings settings;
    Ref<Canvas> page;
    Ref<Button> pauseButton;
    Ref<Joystick> joystick;
    int pauseClicks = 0;
    int worldClicks = 0;
};

}  // namespace Corvane
