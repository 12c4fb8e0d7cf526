#pragma once

#include <string>

namespace Drive {

class Driver;

// Plays the whole game through its interface as a sensible player would: a level, then the track, the city and the
// upgrades that can be paid for. It watches no advertisement. It prints a line for each level that it wins.
class Campaign {
public:
    explicit Campaign(Driver& owner) : driver(owner) {}

    void Play();

private:
    void WinLevel();
    void LeaveWonLevel();
    // The track, the city, the upgrades and the abilities, as far as the coins go; how many were bought.
    int Spend();
    int BuyTrackEntries();
    int BuyUpgrades();
    int BuyAbilities();
    void Build();
    void GoHome();
    void AnswerPrompts();
    void Tap(const std::string& target);

    Driver& driver;
    int levelsWon = 0;
    int firstTryWins = 0;
};

}  // namespace Drive
