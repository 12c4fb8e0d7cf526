#pragma once

#include <cstdint>

#include "engine/scene/maths.h"

// A sequence of random numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Bits();
    float Value();                       // from 0 to 1, both included
    float Range(float low, float high);  // both included
    int Range(int low, int high);        // `high` excluded; `low` when they are equal
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint64_t state;
};

// The game's one random sequence. What only decorates (particles, scenery) draws from a RandomStream of its own.
class Random {
public:
    static void Seed(std::uint64_t seed) { stream = RandomStream(seed); }

    static std::uint64_t Bits() { return stream.Bits(); }
    static float Value() { return stream.Value(); }
    static float Range(float low, float high) { return stream.Range(low, high); }
    static int Range(int low, int high) { return stream.Range(low, high); }
    static Vector2 InsideUnitCircle() { return stream.InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return stream.InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return stream.OnUnitSphere(); }

private:
    static inline RandomStream stream{0};
};
