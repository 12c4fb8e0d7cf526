#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace Corvane::LevelSystem {

// Frames the room. While the gate would stand under the counters along the top of the screen, and with it the
// enemies that wait in front of it, the gameplay view looks further ahead and, when that is not enough, widens; and
// while it shows floor behind the start of the room, it looks further ahead too. It comes back to its own offset and
// field of view as the player walks into the room.
class RoomFraming : public Component {
public:
    Vector3 followOffset = kZero;     // the view's own
    float fieldOfView = 44.0f;        // degrees, the view's own
    float furthestLookAhead = 4.0f;   // units that the view may move forward from its own offset
    float widestFieldOfView = 60.0f;  // degrees
    float topBand = 0.08f;            // of the screen's height, under the counters
    float gateHeight = 5.0f;          // units over the gate's foot that must be seen: a health bar in front of it
    float behindSpawn = 2.5f;         // units of floor behind the player's spawn point that belong to the room

    struct View {
        Vector3 followOffset;
        float fieldOfView;
    };
    // The view, for a camera that follows `target` turned by `rotation`, that puts `gate` no higher than `topBand`
    // from the top of the screen and, as far as it may, `roomStart` at its bottom edge. `widening` is the screen's.
    View ViewFor(std::optional<Vector3> gate, std::optional<Vector3> roomStart, Vector3 target, Quaternion rotation,
                 float widening) const;

    void OnFrame() override;
};

}  // namespace Corvane::LevelSystem
