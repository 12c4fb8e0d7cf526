#pragma once

// Space is left-handed: x right, y up, z forward. Angles are in degrees; Euler angles apply z, then x, then y.
// Nothing here gives NaN for a zero-length direction. GLM's own functions (glm::dot, glm::cross...) work as well.

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegreesToRadians = kPi / 180.0f;
inline constexpr float kRadiansToDegrees = 57.29578f;

inline constexpr Vector3 kZero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 kOne{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Quaternion kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// The lower bound is tested first, so crossed bounds are harmless.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    if (value < low) return low;
    return value > high ? high : value;
}

// NaN counts as 0.
constexpr float Clamp01(float value) {
    if (value > 1.0f) return 1.0f;
    return value > 0.0f ? value : 0.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the bounds, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxStep);
// `value` wrapped into [0, length).
float Repeat(float value, float length);
// The shortest turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);

// Conversions to int saturate, and NaN gives 0.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int RoundToInt(double value);  // a half goes to the even number
int SaturatingAdd(int a, int b);
int SaturatingSubtract(int a, int b);

float Length(Vector2 vector);
float Length(Vector3 vector);
float SquaredLength(Vector2 vector);
float SquaredLength(Vector3 vector);
float Distance(Vector2 a, Vector2 b);
float Distance(Vector3 a, Vector3 b);
// Zero for a vector no longer than 0.00001.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
Vector2 ClampLength(Vector2 vector, float maxLength);
Vector3 ClampLength(Vector3 vector, float maxLength);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
float Angle(Vector3 a, Vector3 b);
bool IsFinite(Vector3 vector);

Quaternion Euler(Vector3 angles);
Quaternion Euler(float x, float y, float z);
Vector3 ToEuler(Quaternion rotation);  // each angle from 0 to 360
Quaternion AngleAxis(float angle, Vector3 axis);
// No rotation for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion FromToRotation(Vector3 from, Vector3 to);
// These take the short way round and give a unit quaternion.
Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);
float Angle(Quaternion a, Quaternion b);

// An upright rectangle; (x, y) is its lower left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // They share some area: two that only touch along an edge do not.
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;  // of length 1

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};
