#include "economy/wheel/needle.h"

#include "engine/scene/game_time.h"

namespace Nimbrel {
namespace {

constexpr float kRisePerSecond = 6.0f;  // of the way that is left
constexpr float kReturnPerSecond = 4.0f;
constexpr float kSnapDegrees = 5.0f;

}  // namespace

// Falling back, the needle often meets the peg that has just flicked it.
void Needle::OnTriggerEnter(Collider& other) {
    if (_lastCollider.Get() == &other) return;
    _lastCollider = other;
    _StartRotation();
}

void Needle::OnLateFrame() {
    if (movement == Movement::Resting) return;
    float angle = RectTransform->LocalEulerAngles().z;
    if (movement == Movement::Returning) {
        angle = Lerp(angle, _downAngle, Time::Delta() * kReturnPerSecond);
        if (angle <= _downAngle + kSnapDegrees) {
            angle = _downAngle;
            movement = Movement::Resting;
        }
    } else {
        angle = Lerp(angle, _upAngle, Time::Delta() * kRisePerSecond);
        if (angle >= _upAngle - kSnapDegrees) {
            angle = _upAngle;
            _Return();
        }
    }
    RectTransform->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

}  // namespace Nimbrel
