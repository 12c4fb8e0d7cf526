#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Drive {

// The bot's judgement in a room: where a fair player would steer next. It looks about six times a second, closes in
// until it has a line of fire, sidesteps shots, bombs, kicks and red lasers, and heads for the gate once the room is
// clear.
class Pilot {
public:
    static constexpr float kReactionTime = 1.0f / 6.0f;  // seconds between looks

    // A direction on the ground, or zero to stand still.
    Vector3 ChooseDirection();

private:
    struct Shot {
        Ref<Transform> transform;
        Vector3 position;
        Vector3 velocity;
    };

    struct Blast {
        Vector3 center;
        float radius;
    };

    struct Beam {
        Vector3 start;
        Vector3 end;
    };

    void LookAround();
    void WatchBosses();
    Vector3 WayTo(Vector3 goal) const;
    Vector3 WantedDirection() const;
    float Danger(Vector3 direction) const;
    float Score(Vector3 direction, Vector3 wanted) const;

    Vector3 position;
    Vector3 heading;
    float secondsWithoutShot = 0.0f;
    std::vector<Shot> shots;
    std::vector<Blast> blasts;
    std::vector<Beam> beams;
    std::vector<Vector3> enemies;
};

}  // namespace Drive
