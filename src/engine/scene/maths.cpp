/*
 * Arithmetic for numbers, vectors and rotations that gives a defined result for awkward input such
 * as zero lengths, equal bounds or NaN in the integer conversions. Angles are in degrees on the
 * outside and turned into radians for glm. The templates at the top serve both vector sizes, and
 * the rotation functions build on Normalized, which returns zero for a vector too short to have a
 * direction.
 */
#include "engine/scene/maths.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kShortest = 0.00001f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = Length(vector);
    // Callers compare the result with kZero to detect a missing direction. A NaN length fails the
    // test and gives zero as well.
    return length > kShortest ? vector / length : Vector(0.0f);
}

template <class Vector>
Vector Shortened(Vector vector, float maxLength) {
    // Comparing squares saves a root when nothing changes. (3, 4) with a limit of 2.5 has 25 >
    // 6.25 and becomes (1.5, 2).
    return SquaredLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

template <class Vector>
Vector SteppedTowards(Vector current, Vector target, float maxStep) {
    const float distance = Distance(current, target);
    // The zero test prevents a division by zero when maxStep is negative.
    if (distance == 0.0f || distance <= maxStep) return target;
    return current + (target - current) / distance * maxStep;
}

Vector3 AnyPerpendicular(Vector3 direction) {
    // Picks an axis well away from `direction`, as the cross product of near-parallel vectors is
    // almost zero.
    return Normalized(glm::cross(direction, std::abs(direction.x) < 0.9f ? kRight : kUp));
}

// Rounding must not turn an angle of 0 into one of 360.
float ToPositiveDegrees(float radians) {
    const float degrees = radians * kRadiansToDegrees;
    return degrees < -0.001f ? degrees + 360.0f : std::max(degrees, 0.0f);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    // Also works downwards: from 10 to 0, the value 2.5 gives 0.75.
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

float Repeat(float value, float length) {
    if (length <= 0.0f) return 0.0f;
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, which must wrap to 0. For -30 and 360
    // the result is 330.
    return wrapped >= 0.0f && wrapped < length ? wrapped : 0.0f;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn is 340, returned as -20; exactly 180 stays positive.
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    return static_cast<int>(Clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}
int RoundToInt(double value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return TruncateToInt(std::nearbyint(value));
}
int SaturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly, so the clamp sees the true value.
    return TruncateToInt(static_cast<double>(a) + b);
}
int SaturatingSubtract(int a, int b) {
    return TruncateToInt(static_cast<double>(a) - b);
}

float SquaredLength(Vector2 vector) {
    return vector.x * vector.x + vector.y * vector.y;
}
float SquaredLength(Vector3 vector) {
    return vector.x * vector.x + vector.y * vector.y + vector.z * vector.z;
}
float Length(Vector2 vector) {
    return std::sqrt(SquaredLength(vector));
}
float Length(Vector3 vector) {
    return std::sqrt(SquaredLength(vector));
}
float Distance(Vector2 a, Vector2 b) {
    return Length(a - b);
}
float Distance(Vector3 a, Vector3 b) {
    return Length(a - b);
}
Vector2 Normalized(Vector2 vector) {
    return NormalizedOrZero(vector);
}
Vector3 Normalized(Vector3 vector) {
    return NormalizedOrZero(vector);
}
Vector2 ClampLength(Vector2 vector, float maxLength) {
    return Shortened(vector, maxLength);
}
Vector3 ClampLength(Vector3 vector, float maxLength) {
    return Shortened(vector, maxLength);
}
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep) {
    return SteppedTowards(current, target, maxStep);
}
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    return SteppedTowards(current, target, maxStep);
}

float Angle(Vector3 a, Vector3 b) {
    if (a == kZero || b == kZero) return 0.0f;  // a dot product of -0 would give 180
    // Needs no unit vectors, and stays accurate for nearly parallel ones, where acos would not.
    return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)) * kRadiansToDegrees;
}

bool IsFinite(Vector3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Quaternion Euler(Vector3 angles) {
    const Vector3 radians = angles * kDegreesToRadians;
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y. ToEuler
    // relies on this order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}

Vector3 ToEuler(Quaternion rotation) {
    // The columns are the rotated axes, so the third is where forward ends up.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn; call it yaw.
    if (level < 0.001f) return {pitch, ToPositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0.0f};
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)),
            ToPositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    axis = Normalized(axis);
    return axis == kZero ? kNoRotation : glm::angleAxis(angle * kDegreesToRadians, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return kNoRotation;
    const Vector3 right = Normalized(glm::cross(up, forward));
    // With `forward` along `up` there is no sideways direction, so the shortest turn is used.
    if (right == kZero) return FromToRotation(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vector3 axis = glm::cross(from, to);
    if (Length(axis) > kShortest) return AngleAxis(Angle(from, to), axis);
    // The directions are parallel here. Opposite ones need a half turn about any perpendicular;
    // equal ones, or a zero vector, need none.
    return glm::dot(from, to) < 0.0f ? AngleAxis(180.0f, AnyPerpendicular(from)) : kNoRotation;
}

Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
    // A quaternion and its negative are the same rotation; flipping one takes the shorter way
    // round.
    const Quaternion nearer = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - t) + nearer * t);
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}
Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, t is a third.
    return angle <= maxAngle ? to : Slerp(from, to, maxAngle / angle);
}

float Angle(Quaternion a, Quaternion b) {
    // The dot product is the cosine of half the angle, hence the doubling. The cap at 1 keeps
    // rounding from making acos return NaN.
    return 2.0f * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * kRadiansToDegrees;
}
