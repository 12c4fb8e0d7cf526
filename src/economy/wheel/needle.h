#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/physics/collider.h"

namespace Nimbrel {

// The wheel's pointer: each peg that enters its trigger flicks it up, and it falls back by itself.
class Needle : public Component {
public:
    Ref<::RectTransform> RectTransform;
    float _upAngle = 45.0f;  // degrees
    float _downAngle = 0.0f;

    void _StartRotation() { movement = Movement::Rising; }
    void _Return() { movement = Movement::Returning; }

    void OnTriggerEnter(Collider& other) override;
    void OnLateFrame() override;

private:
    enum class Movement { Resting, Rising, Returning };

    Ref<Collider> _lastCollider;
    Movement movement = Movement::Resting;
};

}  // namespace Nimbrel
