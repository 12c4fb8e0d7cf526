#pragma once

namespace Corvane {

// Stands before a purchase or a claim whose effect or mark is kept in the preferences. While their file cannot be
// written, what is set there lasts only until the game ends: the price would be gone for good, or the claim paid again
// at every start. So nothing of the kind is sold or paid then, and the player is told why.
class PurchaseGuard {
public:
    static constexpr float kMessageSeconds = 2.5f;

    // True when the purchase may go ahead; otherwise says so on screen.
    static bool MayKeep();
};

}  // namespace Corvane
