/*
 * Carries one level from its start to a result page, or to a given room, through the same inputs a
 * player has. Play advances the game in slices of Pilot::kReactionTime. While the character can be
 * steered, each slice asks the pilot for a ground direction, and Steer turns it into a finger,
 * keys or a stick; otherwise it lets go and taps at the offered cards. An input stays as it was
 * set until the next slice, so Play has to release it before it returns.
 */
#include "drive/bot/level_player.h"

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/gestures.h"
#include "drive/sight.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "platform/controls/control.h"
#include "player/character_behaviour.h"
#include "run/game_controller.h"
#include "run/levels/level_controller.h"
#include "run/pages/ui_complete.h"
#include "run/pages/ui_game_over.h"
#include "ui/pages/ui_controller.h"

namespace Drive {
namespace {

using namespace Corvane;
using Brakkan::CharacterBehaviour;

constexpr float kLongestLevel = 600.0f;  // seconds
constexpr int kFinger = 0;

// Play dereferences GetBehaviour() on the strength of this test, so the null check must stay in
// it.
bool CanSteer() {
    const CharacterBehaviour* character = CharacterBehaviour::GetBehaviour();
    return GameController::IsGameActive() && Time::Scale() > 0.0f && character && character->IsActive();
}

void SteerByKeys(Vector2 direction) {
    // Just under the sine of 22.5 degrees. A direction 20 degrees off the x axis, (0.94, 0.34),
    // holds D alone; at 30 degrees, (0.87, 0.5), it holds W and D. Zero releases all four keys.
    constexpr float kThreshold = 0.38f;  // splits the circle into eight
    Input::SetKey(Key::W, direction.y > kThreshold);
    Input::SetKey(Key::S, direction.y < -kThreshold);
    Input::SetKey(Key::D, direction.x > kThreshold);
    Input::SetKey(Key::A, direction.x < -kThreshold);
}

}  // namespace

bool TryTap(Driver& driver, const std::string& target) {
    const std::optional<Vector2> point = FindTapPoint({target, true});
    if (point) PressAt(driver, *point, 0.0f);
    return point.has_value();
}

LevelPlayer::Outcome LevelPlayer::Play(int untilRoom) {
    EnterLevel();
    Outcome outcome;
    float secondsInRoom = 0.0f;
    // Changes its own count, so it is to be called once per slice. A moment without steering
    // starts the second afresh.
    const auto isInRoom = [&] {
        const bool isThere = LevelSystem::LevelController::CurrentRoomIndex() + 1 == untilRoom && CanSteer();
        secondsInRoom = isThere ? secondsInRoom + Pilot::kReactionTime : 0.0f;
        return secondsInRoom >= 1.0f;
    };
    while (!UIController::IsDisplayed<UIComplete>() && !UIController::IsDisplayed<UIGameOver>() && !isInRoom()) {
        if (outcome.seconds > kLongestLevel)
            throw StepFailure("the bot is stuck: the level has not ended in ten minutes");
        if (CanSteer()) {
            const CharacterBehaviour& character = *CharacterBehaviour::GetBehaviour();
            outcome.lowestHealth = std::min(outcome.lowestHealth, character.CurrentHealth() / character.MaxHealth());
            Steer(pilot.ChooseDirection());
        } else {
            Steer(kZero);
            TakeCard();
        }
        driver.RunSeconds(Pilot::kReactionTime);
        driver.FailOnLoggedError();
        outcome.seconds += Pilot::kReactionTime;
    }
    // The frame after this lets the game see the release. When the loop stopped at the room, isWon
    // is false without the level being lost.
    Steer(kZero);
    driver.RunFrame();
    outcome.isWon = UIController::IsDisplayed<UIComplete>();
    return outcome;
}

void LevelPlayer::EnterLevel() {
    // The condition also acts: it presses PLAY at each check for as long as the menu is up. A
    // level already under way passes at once, but not one whose result page still shows.
    const bool isRunning = driver.WaitUntil([this] {
        if (Scene::ActiveName() == "Menu") TryTap(driver, "PLAY");
        const bool isOver = UIController::IsDisplayed<UIComplete>() || UIController::IsDisplayed<UIGameOver>();
        return Scene::ActiveName() == "Game" && GameController::IsGameActive() && !isOver;
    });
    if (!isRunning) throw StepFailure("no level has started; controls: " + DescribeControls());
}

// The re-roll button shows once all three cards have stopped.
void LevelPlayer::TakeCard() {
    if (wantedCard.empty()) {
        TryTap(driver, "Ability Card");
    } else if (IsTextVisible("RE-ROLL") && !TryTap(driver, wantedCard)) {
        throw StepFailure(fmt::format("\"{}\" is not offered; the texts are: {}", wantedCard, DescribeTexts()));
    }
}

// Dividing z beforehand cancels that stretch: (0.6, 0.8) becomes (0.75, 0.66), which the game
// turns into (0.75, 1.0), the same slope of 3 to 4.
void LevelPlayer::Steer(Vector3 direction) {
    // The game stretches forward input by half again, to make up for the camera's slant.
    const Vector2 stick = Normalized(Vector2(direction.x, direction.z / 1.5f));
    switch (Input::PreferredDevice()) {
        case InputDevice::Touch: return SteerByFinger(stick);
        case InputDevice::Keyboard: return SteerByKeys(stick);
        case InputDevice::Gamepad: return Input::SetGamepadStick(GamepadStick::Left, stick);
    }
}

void LevelPlayer::SteerByFinger(Vector2 direction) {
    const Vector2 rest = Screen::Size() * Vector2(0.5f, 0.22f);
    // The joystick lets go of a finger that came down while it was switched off.
    const bool isHeld = Control::CurrentControl() && Control::CurrentControl()->IsMovementInputNonZero();
    // A dropped finger is lifted for a frame before it is pressed again, so that the game sees a
    // new touch.
    if (isFingerDown && (direction == Vector2(0.0f) || !isHeld)) {
        Input::ReleasePointer(kFinger);
        isFingerDown = false;
        driver.RunFrame();
    }
    if (direction == Vector2(0.0f)) return;
    if (!std::exchange(isFingerDown, true)) {
        Input::PressPointer(kFinger, rest);
        driver.RunFrame();
    }
    // The drag is measured from the resting point, not from the last position, so a new direction
    // replaces the old one.
    Input::MovePointer(kFinger, rest + direction * Screen::Size().y * 0.12f);
}

}  // namespace Drive
