#pragma once

#include "core/values/duo_types.h"
#include "engine/render/sprite.h"
#include "engine/scene/curve.h"
#include "engine/scene/object_template.h"
#include "engine/storage/record.h"

namespace Corvane::UI::Particle {

// How the particles of an emitter on a canvas are born and move. Lengths are canvas units, times are seconds, and
// angles are degrees. Emitters only point at their settings, which therefore are a data asset or a part of one.
struct UIParticleSettings {
    enum class Shape { Point, Circle, Rect };

    struct BurstSettings {
        int count = 0;       // particles at each firing
        int loopsCount = 1;  // firings; below 0 is for ever
        float interval = 0.0f;
        float delay = 0.0f;

        FIELDS(count, loopsCount, interval, delay)
    };

    ObjectTemplate uiParticlePrefab;  // carries a UIParticle
    Sprite sprite;
    bool playOnAwake = false;
    float startDelay = 0.0f;
    DuoFloat startSize;
    DuoColor startDuoColor;
    float gravityModifier = 0.0f;  // downward acceleration

    Shape shape = Shape::Point;
    float circleRadius = 0.0f;
    Vector2 rectSize{0.0f};
    float spherizeDirection = 0.0f;  // from 0 to 1: how far a particle is turned to fly away from the centre

    DuoFloat lifetime;
    int emissionPerSecond = 0;
    std::vector<BurstSettings> bursts;

    DuoFloat angle;
    bool speed3d = false;  // takes the velocity from `speed3dValues` in place of `angle` and `speed`
    DuoFloat speed;
    DuoVector3 speed3dValues;
    DuoFloat dumping;  // drawn for each particle, but without effect on its motion

    AnimationCurve scaleCurve = AnimationCurve::Constant(1.0f);  // over the life, from 0 to 1
    bool rotationOverLifetime = false;
    DuoFloat angularSpeed;
    bool colorOverLifetime = false;
    Gradient colorOverLifetimeGradient;

    FIELDS(uiParticlePrefab, sprite, playOnAwake, startDelay, startSize, startDuoColor, gravityModifier, shape,
           circleRadius, rectSize, spherizeDirection, lifetime, emissionPerSecond, bursts, angle, speed3d, speed,
           speed3dValues, dumping, scaleCurve, rotationOverLifetime, angularSpeed, colorOverLifetime,
           colorOverLifetimeGradient)
};
ENUM_NAMES(UIParticleSettings::Shape, Point, Circle, Rect)

}  // namespace Corvane::UI::Particle
