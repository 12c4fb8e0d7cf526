#pragma once

#include "engine/scene/object.h"

namespace Corvane::LevelSystem {

// Keeps the far end of the room clear of the counters along the top of the screen. While the gate would stand under
// them, and with it the enemies that wait in front of it, the gameplay view first looks further ahead, over the floor
// behind the player, and then widens. It comes back to its own offset and field of view as the player walks towards
// the gate.
class RoomFraming : public Component {
public:
    Vector3 followOffset = kZero;     // the view's own
    float fieldOfView = 44.0f;        // degrees, the view's own
    float furthestLookAhead = 4.0f;   // units that the view may move forward from its own offset
    float widestFieldOfView = 60.0f;  // degrees
    float topBand = 0.08f;            // of the screen's height, under the counters
    float gateHeight = 5.0f;          // units over the gate's foot that must be seen: a health bar in front of it

    struct View {
        Vector3 followOffset;
        float fieldOfView;
    };
    // The view that puts `point` no higher than `topBand` from the top of the screen, for a camera that follows
    // `target` turned by `rotation`. `widening` is the screen's own.
    View ViewFor(Vector3 point, Vector3 target, Quaternion rotation, float widening) const;

    void OnFrame() override;
};

}  // namespace Corvane::LevelSystem
