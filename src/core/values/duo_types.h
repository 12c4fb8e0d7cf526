#pragma once

// Pairs of values used as ranges. A range runs from the first value to the second as given; nothing orders them. In a
// data file a pair is `[first, second]`, or a single number for both.

#include <string>

#include "engine/scene/color.h"
#include "engine/scene/maths.h"

class Archive;

namespace Corvane {

struct DuoFloat {
    float firstValue = 0.0f;
    float secondValue = 0.0f;

    constexpr DuoFloat() = default;
    constexpr DuoFloat(float both) : firstValue(both), secondValue(both) {}
    constexpr DuoFloat(float first, float second) : firstValue(first), secondValue(second) {}
    constexpr explicit DuoFloat(Vector2 vector) : firstValue(vector.x), secondValue(vector.y) {}
    explicit operator Vector2() const { return xy(); }

    static constexpr DuoFloat Zero() { return {0.0f, 0.0f}; }
    static constexpr DuoFloat One() { return {1.0f, 1.0f}; }
    static constexpr DuoFloat ZeroOne() { return {0.0f, 1.0f}; }
    static constexpr DuoFloat OneZero() { return {1.0f, 0.0f}; }
    static constexpr DuoFloat MinusOneOne() { return {-1.0f, 1.0f}; }
    static constexpr DuoFloat XZ(Vector3 vector) { return {vector.x, vector.z}; }

    float operator[](int index) const { return index == 0 ? firstValue : secondValue; }
    float Min() const { return std::fmin(firstValue, secondValue); }
    float Max() const { return std::fmax(firstValue, secondValue); }
    float x() const { return firstValue; }
    float y() const { return secondValue; }
    Vector2 xy() const { return {firstValue, secondValue}; }
    Vector2 yx() const { return {secondValue, firstValue}; }
    Vector3 x0y() const { return {firstValue, 0.0f, secondValue}; }
    Vector3 y0x() const { return {secondValue, 0.0f, firstValue}; }

    float Random() const;  // both ends included
    // Each "r" is a draw of its own.
    float r() const { return Random(); }
    Vector2 rr() const { return {r(), r()}; }
    Vector3 rrr() const { return {r(), r(), r()}; }
    Vector3 r0r() const { return {r(), 0.0f, r()}; }

    float Clamp(float value) const { return ::Clamp(value, firstValue, secondValue); }
    float Lerp(float t) const { return ::Lerp(firstValue, secondValue, t); }
    static DuoFloat Lerp(DuoFloat from, DuoFloat to, float t) { return ::Lerp(from, to, t); }
    // Carries a value from one range into another, without clamping.
    static float Remap(float value, DuoFloat inMinMax, DuoFloat outMinMax);
    static DuoFloat Remap(DuoFloat value, DuoFloat inMin, DuoFloat inMax, DuoFloat outMin, DuoFloat outMax);

    // A number on the right counts for both values.
    DuoFloat operator-() const { return {-firstValue, -secondValue}; }
    DuoFloat operator+(DuoFloat other) const { return DuoFloat(xy() + other.xy()); }
    DuoFloat operator-(DuoFloat other) const { return DuoFloat(xy() - other.xy()); }
    DuoFloat operator*(DuoFloat other) const { return DuoFloat(xy() * other.xy()); }
    DuoFloat operator/(DuoFloat other) const { return DuoFloat(xy() / other.xy()); }
    bool operator==(const DuoFloat&) const = default;

    std::string ToString() const;
};

struct DuoInt {
    int firstValue = 0;
    int secondValue = 0;

    constexpr DuoInt() = default;
    constexpr explicit DuoInt(int both) : firstValue(both), secondValue(both) {}
    constexpr DuoInt(int first, int second) : firstValue(first), secondValue(second) {}
    constexpr explicit DuoInt(Vector2Int vector) : firstValue(vector.x), secondValue(vector.y) {}
    explicit operator Vector2Int() const { return {firstValue, secondValue}; }

    static constexpr DuoInt Zero() { return {0, 0}; }
    static constexpr DuoInt One() { return {1, 1}; }

    int Random() const;  // both ends included
    int Clamp(int value) const { return ::Clamp(value, firstValue, secondValue); }
    int Lerp(float t) const;  // a half goes to the even number

    // All four truncate toward zero. Dividing by a pair that holds a 0 throws.
    DuoInt operator*(DuoInt other) const;
    DuoInt operator/(DuoInt other) const;
    DuoInt operator*(float factor) const;
    DuoInt operator/(float divisor) const;
    bool operator==(const DuoInt&) const = default;

    DuoFloat ToDuoFloat() const { return {static_cast<float>(firstValue), static_cast<float>(secondValue)}; }
    std::string ToString() const;
};

struct DuoDouble {
    double firstValue = 0.0;
    double secondValue = 0.0;

    constexpr DuoDouble() = default;
    constexpr explicit DuoDouble(double both) : firstValue(both), secondValue(both) {}
    constexpr DuoDouble(double first, double second) : firstValue(first), secondValue(second) {}

    static constexpr DuoDouble Zero() { return DuoDouble(0.0); }
    static constexpr DuoDouble One() { return DuoDouble(1.0); }

    double Random() const;  // from a sequence of its own; the second value is excluded
    double Clamp(double value) const { return ::Clamp(value, firstValue, secondValue); }

    DuoDouble operator*(DuoDouble by) const { return {firstValue * by.firstValue, secondValue * by.secondValue}; }
    DuoDouble operator/(DuoDouble by) const { return {firstValue / by.firstValue, secondValue / by.secondValue}; }

    std::string ToString() const;
};

struct DuoVector3 {
    Vector3 firstValue = kZero;
    Vector3 secondValue = kZero;

    constexpr DuoVector3() = default;
    constexpr explicit DuoVector3(Vector3 both) : firstValue(both), secondValue(both) {}
    constexpr DuoVector3(Vector3 first, Vector3 second) : firstValue(first), secondValue(second) {}

    static constexpr DuoVector3 Zero() { return DuoVector3(kZero); }
    static constexpr DuoVector3 One() { return DuoVector3(kOne); }

    Vector3 Random() const;  // a draw for each axis

    DuoVector3 operator*(DuoVector3 by) const { return {firstValue * by.firstValue, secondValue * by.secondValue}; }
    DuoVector3 operator/(DuoVector3 by) const { return {firstValue / by.firstValue, secondValue / by.secondValue}; }

    std::string ToString() const;
};

// Blends in whole 8-bit steps on each channel.
struct DuoColor {
    Color firstValue;
    Color secondValue;

    constexpr DuoColor() = default;
    constexpr explicit DuoColor(Color both) : firstValue(both), secondValue(both) {}
    constexpr DuoColor(Color first, Color second) : firstValue(first), secondValue(second) {}

    Color Lerp(float state) const;
    Color RandomBetween() const;  // one draw serves all four channels
};

inline namespace DuoTypesExtensions {

int Range(DuoInt range);  // unlike DuoInt::Random, the second value is excluded
float Range(DuoFloat range);

}  // namespace DuoTypesExtensions

void Transfer(Archive& archive, DuoInt& duo);
void Transfer(Archive& archive, DuoFloat& duo);
void Transfer(Archive& archive, DuoDouble& duo);
void Transfer(Archive& archive, DuoVector3& duo);
void Transfer(Archive& archive, DuoColor& duo);

}  // namespace Corvane
