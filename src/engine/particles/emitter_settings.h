#pragma once

#include <string>
#include <vector>

#include "engine/scene/curve.h"
#include "engine/storage/record.h"

class RandomStream;

// A number that each particle draws for itself. In a file it is one number or [low, high].
struct ParticleRange {
    float low = 0.0f;
    float high = 0.0f;

    float Draw(RandomStream& random) const;
};

// A factor that changes over a particle's life. In a file it is a list of evenly spaced numbers.
struct LifeCurve {
    std::vector<float> values;

    float Evaluate(float lifeFraction) const;  // 1 without values
};

enum class ParticleShape {
    Billboard,  // faces the camera
    Stretched,  // faces the camera, with the top of its picture pointing where it flies
    Flat,       // lies level
    Decal,      // lies on the floor, whatever its height
};

// Everything about one stream of particles. Lengths are in the emitter's units, so scaling its object scales the
// effect. Times are in seconds and angles in degrees.
struct EmitterSettings {
    struct Burst {
        float time = 0.0f;  // within the duration
        int count = 0;
    };

    // When particles are born.
    float delay = 0.0f;
    float duration = 0.0f;  // left out, it is the longest life
    bool loop = false;
    float rate = 0.0f;     // a second
    float perUnit = 0.0f;  // for each unit that the emitter travels
    std::vector<Burst> bursts;

    // Where: each takes a direction `spread` away from `aim`, and starts `radius` along it.
    Vector3 aim = kUp;
    ParticleRange spread{0.0f, 180.0f};
    ParticleRange radius;
    Vector3 offset = kZero;
    Vector3 box = kZero;  // the size of a box in which the start is scattered

    // How they move.
    ParticleRange life{1.0f, 1.0f};
    ParticleRange speed;
    Vector3 drift = kZero;  // a velocity that all share
    float gravity = 0.0f;
    float drag = 0.0f;    // the share of its speed that a particle loses, a second
    float orbit = 0.0f;   // turn about the emitter's upright axis, a second; for local particles
    float bounce = 0.0f;  // above 0 the floor stops them, and they keep this share of their speed
    bool local = false;   // they move along with the emitter; on a canvas they always do

    // How they look.
    std::vector<std::string> pictures;  // each takes one
    bool flipbook = false;              // each runs through all of them instead
    ParticleShape shape = ParticleShape::Billboard;
    bool additive = false;
    ParticleRange size{1.0f, 1.0f};
    float length = 1.0f;  // height over width
    ParticleRange angle{0.0f, 360.0f};
    ParticleRange spin;
    std::vector<Color> colors{kWhite};  // each takes one
    Gradient tint;
    LifeCurve grow;
    LifeCurve fade;
    float lift = 0.0f;  // drawn this much nearer to the camera, to show in front of what was hit

    void Fields(Archive& archive);
    void AfterRead(Archive& archive);
};

void Transfer(Archive& archive, ParticleRange& range);
