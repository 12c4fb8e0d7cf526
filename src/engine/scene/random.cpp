/*
 * Turns one 64-bit state into floats, integers and points. Each draw goes through Bits, so the
 * number and order of calls decide what later calls return.
 */
#include "engine/scene/random.h"

// SplitMix64. The standard library's distributions differ between implementations, so we do our own.
std::uint64_t RandomStream::Bits() {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t bits = state;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBULL;
    return bits ^ (bits >> 31U);
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the largest draw gives exactly 1.
    constexpr float kLargest24Bits = 16777215.0f;
    return static_cast<float>(Bits() >> 40U) / kLargest24Bits;
}

float RandomStream::Range(float low, float high) {
    return LerpUnclamped(low, high, Value());
}

int RandomStream::Range(int low, int high) {
    if (low == high) return low;
    // 64 bits, as the span between two ints can overflow an int. Crossed bounds count down:
    // Range(5, 2) has span -3 and gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{high} - low;
    const auto offset = static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(span > 0 ? span : -span));
    return static_cast<int>(span > 0 ? low + offset : low - offset);
}

Vector2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * kPi);
    // The root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, and that
    // inner circle holds a quarter of the area.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomStream::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * kPi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}
