#pragma once

#include "engine/scene/object.h"

namespace Corvane::Brakkan {

// Keeps a panel of a world-space canvas that faces the camera off the player's health bar and whole on the screen. It
// stays where it was put while that holds, and otherwise glides in from the edge, and up or aside, by as little as
// clears the bar.
class KeepOffPlayersHealth : public Component {
public:
    float glideRate = 12.0f;  // a second: the share of the way left that it covers, taken continuously

    void OnStart() override;
    void OnLateFrame() override;

private:
    // In the canvas's units, from where it was put; none when nothing clears.
    Vector2 ClearingShift() const;

    Vector2 restPosition{0.0f};
};

}  // namespace Corvane::Brakkan
