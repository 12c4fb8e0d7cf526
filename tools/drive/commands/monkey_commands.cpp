// Random play, to shake out what no script thought of. The seed repeats it exactly.

#include "drive/command.h"
#include "drive/driver.h"
#include "drive/gestures.h"
#include "engine/canvas/canvas_queries.h"
#include "engine/scene/calendar.h"
#include "engine/scene/game_time.h"
#include "engine/scene/screen.h"

namespace Drive {
namespace {

class Monkey {
public:
    explicit Monkey(Driver& owner) : driver(owner), random(owner.GetRandom()) {}

    void Play(float seconds) {
        const double end = Time::PreciseUnscaledNow() + seconds;
        while (Time::PreciseUnscaledNow() < end) {
            MakeMove();
            // Mostly in quick succession, which catches screens in the middle of their transitions.
            if (Chance(0.4f)) driver.RunSeconds(random.Range(0.0f, 0.8f));
        }
    }

private:
    struct Move {
        int percent;
        void (Monkey::*make)();
    };

    void MakeMove() {
        static constexpr Move kMoves[] = {
            {48, &Monkey::PressControl}, {10, &Monkey::PressAnywhere},    {4, &Monkey::PressWithTwoFingers},
            {16, &Monkey::Drag},         {18, &Monkey::UseKeysOrGamepad}, {2, &Monkey::LoseFocus},
            {2, &Monkey::JumpClock},
        };
        int roll = random.Range(0, 100);
        for (const Move& move : kMoves) {
            roll -= move.percent;
            if (roll < 0) return (this->*move.make)();
        }
    }

    void PressControl() { Press(SomeControl()); }
    void PressAnywhere() { Press(SomePoint()); }
    void Press(Vector2 point) { PressAt(driver, point, Chance(0.1f) ? SomeSeconds() : 0.0f); }

    void PressWithTwoFingers() {
        constexpr int kSecondFinger = 1;
        Input::PressPointer(kSecondFinger, SomeControl());
        PressControl();
        Input::ReleasePointer(kSecondFinger);
        driver.RunFrame();
    }

    void Drag() {
        const Vector2 from = SomePoint();
        const Vector2 to = SomePoint();
        DragBetween(driver, from, to, SomeSeconds());
    }

    // Either device takes over from the other when it is used, so the monkey mostly stays with the chosen one.
    void UseKeysOrGamepad() {
        const float seconds = SomeSeconds();
        if (!Chance(Input::PreferredDevice() == InputDevice::Gamepad ? 0.9f : 0.1f)) {
            HoldKey(driver, SomeValueUpTo(Key::Other), seconds);
        } else if (Chance(0.3f)) {
            TiltLeftStick(driver, random.InsideUnitCircle(), seconds);
        } else {
            HoldGamepadButton(driver, SomeValueUpTo(GamepadButton::RightTrigger), 0.0f);
        }
    }

    void LoseFocus() { VisitBackground(driver); }

    void JumpClock() {
        Calendar::Skip(random.Range(-12.0f, 48.0f) * 3600.0);
        driver.RunFrame();
    }

    bool Chance(float probability) { return random.Value() < probability; }
    float SomeSeconds() { return random.Range(0.0f, 1.5f); }

    template <class Enum>
    Enum SomeValueUpTo(Enum last) {
        return static_cast<Enum>(random.Range(0, static_cast<int>(last) + 1));
    }

    Vector2 SomePoint() {
        const float x = random.Value();
        const float y = random.Value();
        return Vector2(x, y) * Screen::Size();
    }

    Vector2 SomeControl() {
        const std::vector<CanvasQueries::Control> controls = CanvasQueries::Controls();
        if (controls.empty()) return SomePoint();
        return controls[random.Range(0, static_cast<int>(controls.size()))].tapPoint;
    }

    Driver& driver;
    RandomStream& random;
};

Step ReadMonkey(LineReader& line) {
    return [seconds = line.NextSeconds()](Driver& driver) { Monkey(driver).Play(seconds); };
}

}  // namespace

std::vector<Command> MonkeyCommands() {
    return {{"monkey", "SECONDS", ReadMonkey}};
}

}  // namespace Drive
