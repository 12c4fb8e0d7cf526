#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace Corvane::LevelSystem {

// Frames the room. The gameplay view follows the player sideways only as far as both side walls stay on the screen,
// from a little behind the player to the far end, and is pulled back where the room is wider than the screen, so that
// a figure standing by either wall is seen with its bar. While the gate would stand under the counters along the top of
// the screen, and with it the enemies that wait in front of it, the view looks further ahead and, when that is not
// enough, widens; and while it shows floor behind the start of the room, it looks further ahead too. It comes back to
// its own offset and field of view as the player walks into the room.
class RoomFraming : public Component {
public:
    Vector3 followOffset = kZero;     // the view's own
    float fieldOfView = 44.0f;        // degrees, the view's own
    float furthestLookAhead = 4.0f;   // units that the view may move forward from its own offset
    float widestFieldOfView = 60.0f;  // degrees
    float topBand = 0.08f;            // of the screen's height, under the counters
    float gateHeight = 5.0f;          // units over the gate's foot that must be seen: a health bar in front of it
    float behindSpawn = 2.5f;         // units of floor behind the player's spawn point that belong to the room
    float wallHeight = 5.0f;          // units up the side walls that must be seen
    float wallMargin = 0.5f;          // units past the walls' inner faces, as a bar is wider than its figure
    float wallsBehind = 3.0f;         // units behind the player from which the walls must be seen

    // What the view has to show of the room; a part that is not known is left out.
    struct Room {
        std::optional<Vector3> gate;   // the point over the gate
        std::optional<Vector3> start;  // the near end of the floor
        float width = 0.0f;            // between the side walls, which stand either side of x = 0
    };
    struct View {
        Vector3 followOffset;
        float fieldOfView;
    };
    // The view, for a camera that follows `target` turned by `rotation` on a screen of `aspect` (width over height)
    // whose shape widens the view by `widening`, that keeps both side walls of `room` on the screen, puts its gate no
    // higher than `topBand` from the top of the screen and, as far as it may, its start at the bottom edge. Its
    // offset is pulled back along the view's axis for a wide room.
    View ViewFor(const Room& room, Vector3 target, Quaternion rotation, float widening, float aspect) const;

    void OnFrame() override;
};

}  // namespace Corvane::LevelSystem
