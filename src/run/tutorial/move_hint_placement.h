#pragma once

#include <optional>

#include "engine/scene/object.h"

class Image;

namespace Corvane {

class Joystick;

namespace Brakkan {

// Keeps the first move hint, the joystick's ring with a hand that steers its knob, off the player and its health as
// the camera shows them. While the hint shows, the ring stands where the joystick rests if that is clear, and
// otherwise as near to there as clears the player, below or beside, within the joystick's area. The first touch ends
// the hint, and the ring is the joystick's own again.
class MoveHintPlacement : public Component {
public:
    Ref<Joystick> joystick;
    Ref<Image> hand;  // its picture

    void OnLateFrame() override;

private:
    // In canvas units from the ring's rest; none when nothing clears.
    std::optional<Vector2> ClearingShift() const;

    std::optional<Vector2> restPosition;
};

}  // namespace Brakkan
}  // namespace Corvane
