// Random play, to shake out what no script thought of. The seed repeats it exactly.

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <span>
#include <stop_token>
#include <thread>

#include "drive/command.h"
#include "drive/driver.h"
#include "drive/gestures.h"
#include "economy/currencies/currency_controller.h"
#include "economy/energy/energy_manager.h"
#include "economy/items/inventory.h"
#include "economy/registry/economy_resources.h"
#include "engine/canvas/canvas_queries.h"
#include "engine/scene/calendar.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace Drive {
namespace {

using Corvane::Currency;
using Corvane::CurrencyController;

// A frame that never ends cannot fail a step, so a thread of its own watches the moves and ends the program when
// none has finished for a minute of real time.
class Watchdog {
public:
    static constexpr std::chrono::seconds kPatience{60};

    Watchdog() : thread([this](const std::stop_token& stop) { Watch(stop); }) {}

    void NoteMove() { moves.fetch_add(1, std::memory_order_relaxed); }

private:
    void Watch(const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        for (std::int64_t seen = -1; !stop.stop_requested();) {
            const std::int64_t now = moves.load(std::memory_order_relaxed);
            if (now == seen) {
                std::fprintf(stderr, "monkey: the game hangs; no move has ended in %lld s\n",
                             static_cast<long long>(kPatience.count()));
                std::abort();
            }
            seen = now;
            wake.wait_for(lock, stop, kPatience, [] { return false; });
        }
    }

    std::atomic<std::int64_t> moves{0};
    std::jthread thread;  // last, so that it starts once the count exists
};

// No balance of the player's may ever go below zero, whatever was pressed.
void CheckBalances() {
    for (const Currency& currency : CurrencyController::Currencies()) {
        if (currency.Amount() >= 0) continue;
        throw StepFailure(
            fmt::format("the balance of {} is {}", EnumName(currency.GetCurrencyType()), currency.Amount()));
    }
    if (const EnergyManager* energy = EnergyManager::Instance(); energy && energy->CurrentEnergy() < 0) {
        throw StepFailure(fmt::format("the energy is {}", energy->CurrentEnergy()));
    }
    for (const auto& slot : EconomyResources::GetInventory().GetAllItem()) {
        if (slot->Amount() < 0) throw StepFailure(fmt::format("item {} is held {} times", slot->Id(), slot->Amount()));
    }
}

class Monkey {
public:
    explicit Monkey(Driver& owner) : driver(owner), random(owner.GetRandom()) {}

    void Play(float seconds) {
        Watchdog watchdog;
        const double start = Time::PreciseUnscaledNow();
        int moves = 0;
        double inLevels = 0.0;
        while (Time::PreciseUnscaledNow() < start + seconds) {
            const double before = Time::PreciseUnscaledNow();
            const bool isInLevel = Scene::ActiveName() == "Game";
            MakeMove(isInLevel);
            CheckBalances();
            // Mostly in quick succession, which catches screens in the middle of their transitions.
            if (Chance(0.4f)) driver.RunSeconds(random.Range(0.0f, 0.8f));
            watchdog.NoteMove();
            ++moves;
            if (isInLevel) inLevels += Time::PreciseUnscaledNow() - before;
        }
        fmt::print("monkey: {} moves in {:.0f} s, {:.0f} s of them in levels; it ended in scene {}\n", moves,
                   Time::PreciseUnscaledNow() - start, inLevels, Scene::ActiveName());
    }

private:
    struct Move {
        int percent;
        void (Monkey::*make)();
    };

    // Each way of playing mostly uses its own device. A player on a phone may have a keyboard paired, a player at a
    // desk reaches for the mouse, and a gamepad player needs it for the sliding panels. In a level it is mostly
    // steering, or the pause button would end every level at once.
    static std::span<const Move> Moves(bool isInLevel) {
        static constexpr Move kTouch[] = {
            {44, &Monkey::PressControl},
            {10, &Monkey::PressAnywhere},
            {6, &Monkey::PressWithTwoFingers},
            {28, &Monkey::Drag},
            {4, &Monkey::PressKeys},
            {3, &Monkey::LoseFocus},
            {2, &Monkey::LoseFocusWhileHolding},
            {3, &Monkey::JumpClock},
        };
        static constexpr Move kTouchInLevel[] = {
            {15, &Monkey::PressControl},
            {10, &Monkey::PressAnywhere},
            {5, &Monkey::PressWithTwoFingers},
            {60, &Monkey::Drag},
            {2, &Monkey::PressKeys},
            {3, &Monkey::LoseFocus},
            {2, &Monkey::LoseFocusWhileHolding},
            {3, &Monkey::JumpClock},
        };
        static constexpr Move kKeyboard[] = {
            {36, &Monkey::PressControl},
            {8, &Monkey::PressAnywhere},
            {4, &Monkey::TurnWheel},
            {6, &Monkey::Drag},
            {38, &Monkey::PressKeys},
            {3, &Monkey::LoseFocus},
            {2, &Monkey::LoseFocusWhileHolding},
            {3, &Monkey::JumpClock},
        };
        static constexpr Move kKeyboardInLevel[] = {
            {15, &Monkey::PressControl},
            {8, &Monkey::PressAnywhere},
            {2, &Monkey::TurnWheel},
            {4, &Monkey::Drag},
            {63, &Monkey::PressKeys},
            {3, &Monkey::LoseFocus},
            {2, &Monkey::LoseFocusWhileHolding},
            {3, &Monkey::JumpClock},
        };
        static constexpr Move kGamepad[] = {
            {34, &Monkey::PressButton},  {6, &Monkey::PressTwoButtons}, {24, &Monkey::TiltStick},
            {10, &Monkey::PressControl}, {6, &Monkey::PressKeys},       {10, &Monkey::MoveAndPress},
            {2, &Monkey::Unplug},        {3, &Monkey::LoseFocus},       {2, &Monkey::LoseFocusWhileHolding},
            {3, &Monkey::JumpClock},
        };
        static constexpr Move kGamepadInLevel[] = {
            {16, &Monkey::PressButton}, {4, &Monkey::PressTwoButtons}, {40, &Monkey::TiltStick},
            {8, &Monkey::PressControl}, {2, &Monkey::PressKeys},       {20, &Monkey::MoveAndPress},
            {2, &Monkey::Unplug},       {3, &Monkey::LoseFocus},       {2, &Monkey::LoseFocusWhileHolding},
            {3, &Monkey::JumpClock},
        };
        switch (Input::PreferredDevice()) {
            case InputDevice::Touch: return isInLevel ? std::span<const Move>(kTouchInLevel) : kTouch;
            case InputDevice::Keyboard: return isInLevel ? std::span<const Move>(kKeyboardInLevel) : kKeyboard;
            case InputDevice::Gamepad: return isInLevel ? std::span<const Move>(kGamepadInLevel) : kGamepad;
        }
        return kTouch;
    }

    void MakeMove(bool isInLevel) {
        int roll = random.Range(0, 100);
        for (const Move& move : Moves(isInLevel)) {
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

    // Steers in a level, and scrolls and slides everywhere else.
    void Drag() {
        const Vector2 from = SomePoint();
        const Vector2 to = SomePoint();
        DragBetween(driver, from, to, SomeSeconds() * 2.0f);
    }

    void TurnWheel() {
        Input::MovePointer(Pointer::kMouseId, SomePoint());
        Input::TurnWheel({0.0f, random.Range(-5.0f, 5.0f)});
        driver.RunFrame();
    }

    // One to three keys at once, held for a while: mostly the ones that steer.
    void PressKeys() {
        const int count = random.Range(1, 4);
        std::vector<Key> keys;
        for (int index = 0; index < count; ++index) keys.push_back(SomeValueUpTo(Key::Other));
        for (const Key key : keys) Input::SetKey(key, true);
        driver.RunSeconds(SomeSeconds() * 2.0f);
        for (const Key key : keys) Input::SetKey(key, false);
        driver.RunFrame();
    }

    // The random numbers are drawn one statement at a time, since the order in which a call's arguments are worked
    // out differs between compilers, and a seed must play the same game everywhere.
    void PressButton() {
        const GamepadButton button = SomeValueUpTo(GamepadButton::RightTrigger);
        HoldGamepadButton(driver, button, Chance(0.2f) ? SomeSeconds() : 0.0f);
    }

    // In the same frame, as a hand that mashes them does.
    void PressTwoButtons() {
        const GamepadButton first = SomeValueUpTo(GamepadButton::RightTrigger);
        const GamepadButton second = SomeValueUpTo(GamepadButton::RightTrigger);
        for (const bool isHeld : {true, false}) {
            Input::SetGamepadButton(first, isHeld);
            Input::SetGamepadButton(second, isHeld);
            driver.RunFrame();
        }
    }

    void TiltStick() {
        const Vector2 direction = random.InsideUnitCircle();
        TiltLeftStick(driver, direction, SomeSeconds() * 2.0f);
    }

    // The stick held over while a button goes down and up.
    void MoveAndPress() {
        Input::SetGamepadStick(GamepadStick::Left, random.InsideUnitCircle());
        driver.RunSeconds(SomeSeconds());
        PressButton();
        Input::SetGamepadStick(GamepadStick::Left, {});
        driver.RunFrame();
    }

    // The next use of the gamepad connects it again.
    void Unplug() {
        Input::DisconnectGamepad();
        driver.RunSeconds(SomeSeconds());
    }

    void LoseFocus() { VisitBackground(driver); }

    // The focus goes while a finger, the mouse and a key, or a gamepad button and the stick are held, and the hand
    // lets go only once it is back.
    void LoseFocusWhileHolding() {
        const bool isGamepad = Input::PreferredDevice() == InputDevice::Gamepad;
        const int pointer = Input::PreferredDevice() == InputDevice::Touch ? 0 : Pointer::kMouseId;
        const Vector2 point = SomeControl();
        const Key key = SomeValueUpTo(Key::Other);
        const GamepadButton button = SomeValueUpTo(GamepadButton::RightTrigger);
        const Vector2 tilt = random.InsideUnitCircle();
        const auto hold = [&](bool isHeld) {
            if (isGamepad) {
                Input::SetGamepadButton(button, isHeld);
                Input::SetGamepadStick(GamepadStick::Left, isHeld ? tilt : Vector2());
            } else {
                if (isHeld) Input::PressPointer(pointer, point);
                if (!isHeld) Input::ReleasePointer(pointer);
                if (pointer == Pointer::kMouseId) Input::SetKey(key, isHeld);
            }
        };
        hold(true);
        driver.RunSeconds(SomeSeconds());
        VisitBackground(driver);
        driver.RunSeconds(SomeSeconds());
        hold(false);
        driver.RunFrame();
    }

    // From a minute to a month, a quarter of them backwards.
    void JumpClock() {
        const double seconds = 60.0 * std::pow(10.0, random.Range(0.0f, 4.6f));
        Calendar::Skip(Chance(0.25f) ? -seconds : seconds);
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
