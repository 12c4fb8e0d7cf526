/*
 * Flies a grenade along an arc that is computed here, then hands it to the physics engine and sets
 * it off after a short fuse. Fly() works out the duration, and ShowDanger() uses it to time the
 * warning sphere to the flight.
 */
#include "enemies/projectiles/grenade_behavior.h"

#include "enemies/projectiles/blast.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_time.h"
#include "platform/audio/audio_controller.h"
#include "tween/cases/material_tween_cases.h"
#include "tween/cases/transform_tween_cases.h"

namespace Corvane::Brakkan {
namespace {

constexpr float kFuseAfterLanding = 0.5f;  // seconds
constexpr float kMaxLandingSpeed = 100.0f;

}  // namespace

void GrenadeBehavior::Throw(Vector3 startPosition, Vector3 targetPosition, float damage) {
    SetActive(true);
    angularVelocity = angularVelocityDuo.Random();
    GetTransform().SetPosition(startPosition);
    // Fly() sets the position itself, so the engine must not move the body as well.
    rb->SetKinematic(true);
    rb->useGravity = false;

    // Must come before ShowDanger(), which reads the duration that Fly() sets ahead of its first
    // wait.
    StartRoutine(Fly(targetPosition - startPosition, damage));
    ShowDanger();
}

Routine GrenadeBehavior::Fly(Vector3 way, float damage) {
    const float distance = Length(way);
    const float elevation = angle * kDegreesToRadians;
    // The range on level ground, v * v * sin(2a) / g, solved for v. A distance of 10, a gravity of
    // 10 and an angle of 45 give a speed of 10 and a duration of about 1.41. The angle must lie
    // between 0 and 90, and gravity above 0.
    const float launchSpeed = std::sqrt(distance / (std::sin(2.0f * elevation) / gravity));
    const float forwardSpeed = launchSpeed * std::cos(elevation);
    const float upwardSpeed = launchSpeed * std::sin(elevation);
    duration = distance > 0.0f ? distance / forwardSpeed : 0.0f;

    Transform& transform = GetTransform();
    Vector3 angles = transform.EulerAngles();
    Vector3 velocity = kZero;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // The way keeps its slope and the arc is added on top of it, so a target higher or lower
        // than the start is reached too.
        velocity = Normalized(way) * forwardSpeed + kUp * (upwardSpeed - gravity * elapsed);
        angles += angularVelocity * Time::Delta();
        transform.SetPositionAndRotation(transform.Position() + velocity * Time::Delta(), Euler(angles));
        elapsed += Time::Delta();
        co_await NextFrame();
    }

    rb->SetKinematic(false);
    rb->useGravity = true;
    rb->SetVelocity(glm::clamp(velocity, -kMaxLandingSpeed, kMaxLandingSpeed));
    // The spin is in degrees for Euler() above, but the body takes radians.
    rb->SetAngularVelocity(angularVelocity * kDegreesToRadians);

    co_await Seconds(kFuseAfterLanding);
    Explode(damage);
}

void GrenadeBehavior::ShowDanger() {
    sphereRenderer->SetActive(true);
    MaterialPropertyBlock& properties = sphereRenderer->Properties();
    properties.SetColor(ShaderProperty::kBaseColor, startColor);
    sphereRenderer->GetTransform().SetLocalScale(0.0f);

    // The colour changes until the explosion, but the sphere is full size half a fuse earlier: a
    // flight of 1.4 seconds gives 1.9 and 1.65.
    DOPropertyBlockColor(sphereRenderer, ShaderProperty::kBaseColor, properties, endColor, duration + kFuseAfterLanding)
        .SetEasing(easing);
    DOScale(sphereRenderer, 2.0f * explosionRadius, duration + kFuseAfterLanding * 0.5f).SetEasing(easing);
}

void GrenadeBehavior::Explode(float damage) {
    const Vector3 position = GetTransform().Position();
    Blast::PlayFireball(position);
    Blast::PlayScorchMark(position, 3.0f);
    AudioController::PlaySound(AudioController::GetAudioClips().explode);
    // The object lasts until the end of the frame, so explosionRadius can still be read below.
    Destroy(GetObject());

    // Nobody is spared, so the thrower is hurt too if it is in reach.
    const Blast blast{
        .center = position, .origin = position, .radius = explosionRadius, .damage = [damage] { return damage; }};
    blast.HurtAllInReach();
}

}  // namespace Corvane::Brakkan
