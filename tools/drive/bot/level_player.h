#pragma once

#include <string>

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

    // Between rooms it takes the ability of this title, once the offer has settled. Without one, it takes any.
    void Take(std::string card) { wantedCard = std::move(card); }

    // From the menu it presses Play first. It returns when the level-complete or the game-over page is up, or else
    // when the room of that number (from 1) has been walked for a second.
    Outcome Play(int untilRoom = 0);

private:
    void EnterLevel();
    void Steer(Vector3 direction);
    void SteerByFinger(Vector2 direction);
    void TakeCard();

    Driver& driver;
    Pilot pilot;
    std::string wantedCard;
    bool isFingerDown = false;
};

// Taps the control with that text or name if it can be reached now.
bool TryTap(Driver& driver, const std::string& target);

}  // namespace Drive
