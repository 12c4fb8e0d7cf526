#pragma once

namespace Drive {

class Driver;

// Finds a way from whatever is on the screen to the menu, and from there into a level, pressing only what can be
// seen: the check that random play has left the game in a state that a player can get out of.
class WayBack {
public:
    explicit WayBack(Driver& owner) : driver(owner) {}

    // Returns the seconds that it took once a level runs. Throws a StepFailure when there is no way.
    float ToLevel();

private:
    bool TakeKnownWay();
    void TrySomething();

    Driver& driver;
    bool isMenuReached = false;
};

}  // namespace Drive
