#pragma once

#include "core/values/duo_types.h"
#include "engine/scene/object.h"
#include "tween/ease.h"

class Renderer;
class Rigidbody;

namespace Corvane::Brakkan {

// Flies in an arc to where the player stood, rolls for half a second and explodes. A sphere around it grows to the size
// of the blast meanwhile.
class GrenadeBehavior : public Component {
public:
    float angle = 45.0f;  // degrees above the horizon
    float gravity = 9.81f;
    DuoVector3 angularVelocityDuo;  // degrees a second
    float explosionRadius = 1.0f;
    Color startColor;
    Color endColor;
    Ease::Type easing = Ease::Type::Linear;
    Ref<Rigidbody> rb;
    Ref<Renderer> sphereRenderer;  // 1 unit across

    void Throw(Vector3 startPosition, Vector3 targetPosition, float damage);

    float Duration() const { return duration; }  // of the flight, in seconds

private:
    Routine Fly(Vector3 way, float damage);
    void ShowDanger();
    void Explode(float damage);

    Vector3 angularVelocity = kZero;
    float duration = 0.0f;
};

}  // namespace Corvane::Brakkan
