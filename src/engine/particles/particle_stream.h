#pragma once

#include <vector>

#include "engine/particles/emitter_settings.h"
#include "engine/scene/random.h"

// The simulation behind one ParticleSystem: when its particles are born and how they fly. Its random numbers are its
// own, so no effect ever shifts the game's sequence.
class ParticleStream {
public:
    // Positions and velocities are in the emitter's space for local particles, and in the world for the others.
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float life;
        float scale;  // of the emitter when it was born; 1 for local particles
        float size;
        float angle;
        float spin;
        Color color;
        float pictureChoice;  // from 0 to 1
    };

    // Where the emitter is, in the space of its particles.
    struct Placement {
        Vector3 position = kZero;
        Quaternion rotation = kNoRotation;
        float scale = 1.0f;
    };

    EmitterSettings settings;

    explicit ParticleStream(EmitterSettings initial);

    void Start();
    void StopEmitting() { isEmitting = false; }
    void Clear() { particles.clear(); }
    void Step(float seconds, const Placement& emitter);

    bool IsEmitting() const { return isEmitting; }
    const std::vector<Particle>& Particles() const { return particles; }  // oldest first

private:
    void EmitBursts(double from, double to, const Placement& emitter);
    void EmitSteadily(float seconds, const Placement& emitter);
    void Spawn(float age, const Placement& emitter);
    Vector3 DrawDirection();
    void Move(Particle& particle, float seconds) const;

    std::vector<Particle> particles;
    RandomStream random;
    bool isEmitting = false;
    double time = 0.0;  // since the start, less the delay
    float owed = 0.0f;  // the fraction of a particle that steady emission has built up
    std::optional<Vector3> lastPosition;
};
