#pragma once

#include "drive/bot/pilot.h"

namespace Drive {

class Driver;

// Plays one level with the movement control of the input in use, and nothing else but taps on what it is offered.
class LevelPlayer {
public:
    struct Outcome {
        bool isWon = false;
        float seconds = 0.0f;       // of the game's real time
        float lowestHealth = 1.0f;  // as a share of full health
    };

    explicit LevelPlayer(Driver& owner) : driver(owner) {}

    // From the menu it presses Play first. It returns when the level-complete or the game-over page is up.
    Outcome Play();

private:
    void EnterLevel();
    void Steer(Vector3 direction);
    void SteerByFinger(Vector2 direction);

    Driver& driver;
    Pilot pilot;
    bool isFingerDown = false;
};

// Taps the control with that text or name if it can be reached now.
bool TryTap(Driver& driver, const std::string& target);

}  // namespace Drive
