/*
 * Draws a particle's start values from ranges in the settings, then moves, turns, scales and tints
 * it by its age. Init must come before Tick, which reads the settings pointer kept there. Tick
 * applies one frame of motion and leaves it to the caller to retire the particle.
 */
#include "tween/ui_particles/ui_particle.h"

#include "engine/scene/game_time.h"

namespace Corvane::UI::Particle {

void UIParticle::Init(const UIParticleSettings& particleSettings, float timeSpend, Vector2 targetAnchoredPosition,
                      Vector2 normalizedVelocity) {
    settings = &particleSettings;
    SetSprite(settings->sprite);

    // The birth is set back so that age counts the missed time: at 10.0 with 0.04 spent, it is
    // 9.96.
    spawnTime = Time::Now() - timeSpend;
    lifetime = settings->lifetime.Random();
    velocity = DrawVelocity(normalizedVelocity, targetAnchoredPosition);
    dumping = settings->dumping.Random();

    startColor = settings->startDuoColor.RandomBetween();
    SetColor(settings->colorOverLifetime ? startColor * settings->colorOverLifetimeGradient.Evaluate(0.0f)
                                         : startColor);
    angularVelocity = settings->rotationOverLifetime ? kForward * settings->angularSpeed.Random() : kZero;

    // Catches up in a straight line, without gravity: 100 units a second over 0.04 seconds puts it
    // 4 units along.
    SetAnchoredPosition(targetAnchoredPosition + velocity * timeSpend);
    startSize = Vector2(settings->startSize.Random());
    SetSize(startSize);
}

// Turns the drawn velocity towards the offset from the centre. The blend is not normalized again,
// so halfway between two directions at right angles the speed is about 0.71 of the drawn one.
Vector2 UIParticle::DrawVelocity(Vector2 direction, Vector2 offset) const {
    Vector2 drawn;
    if (settings->speed3d) {
        drawn = Vector2(settings->speed3dValues.Random());
    } else {
        const Vector3 turned = Euler(0.0f, 0.0f, settings->angle.Random()) * Vector3(direction, 0.0f);
        drawn = Vector2(turned) * settings->speed.Random();
    }

    // An offset of almost zero has no direction to normalize, so a particle born at the centre
    // keeps its drawn velocity.
    if (SquaredLength(offset) < 1e-10f) return drawn;
    return Lerp(Normalized(drawn), Normalized(offset), settings->spherizeDirection) * Length(drawn);
}

bool UIParticle::Tick() {
    const float age = Time::Now() - spawnTime;
    if (lifetime <= age) return true;

    velocity.y -= settings->gravityModifier * Time::Delta();
    SetAnchoredPosition(AnchoredPosition() + velocity * Time::Delta());
    if (angularVelocity != kZero) SetEulerAngles(EulerAngles() + angularVelocity * Time::Delta());

    const float progress = InverseLerp(0.0f, lifetime, age);
    SetSize(startSize * settings->scaleCurve.Evaluate(progress));
    if (settings->colorOverLifetime) SetColor(startColor * settings->colorOverLifetimeGradient.Evaluate(progress));
    return false;
}

void UIParticle::SetColor(Color color) const {
    // Clamping comes first, so no channel leaves 0 to 1; 0.5 becomes 128/255.
    const auto rounded = [](float channel) { return std::round(Clamp01(channel) * 255.0f) / 255.0f; };
    image->SetColor({rounded(color.r), rounded(color.g), rounded(color.b), rounded(color.a)});
}

}  // namespace Corvane::UI::Particle
