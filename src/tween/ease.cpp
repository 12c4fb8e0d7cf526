/*
 * Turns a tween's progress into eased progress through one shared, stateless object per curve.
 * Formula wraps a function or a lambda in an IEasingFunction class of its own, and kTable lines up
 * pointers to the single instances. GetFunction picks one by the numeric value of Type, and
 * Interpolate calls through it. The table needs no set-up call, but its order must match the enum.
 * Elastic and Back curves leave the range 0 to 1 on their way.
 */
#include "tween/ease.h"

#include <array>
#include <cmath>

namespace Corvane::Ease {
namespace {

constexpr float kElasticFrequency = 20.420352f;  // 13 half turns over two

// The result starts with one factor, so the loop adds Exponent - 1 more and Exponent must be at
// least 1. Odd powers keep the sign of a negative base and even ones lose it: -0.5 cubed is
// -0.125, but its fourth power is 0.0625. The out curves, which pass p - 1, depend on this.
template <int Exponent>
float Power(float base) {
    float result = base;
    for (int i = 1; i < Exponent; ++i) result *= base;
    return result;
}

float QuadOutIn(float p) {
    return p < 0.5f ? 2 * p * p : -2 * p * p + 4 * p - 1;
}

float CubicInOut(float p) {
    return p < 0.5f ? 4 * Power<3>(p) : 0.5f * Power<3>(2 * p - 2) + 1;
}

// The fourth power of p - 1 is positive, so the second half subtracts it, where the cubic and
// quintic curves add theirs. At 0.75 that is 1 - 8 * 0.00390625 = 0.96875, and both halves give
// 0.5 in the middle.
float QuartInOut(float p) {
    return p < 0.5f ? 8 * Power<4>(p) : -8 * Power<4>(p - 1) + 1;
}

float QuintInOut(float p) {
    return p < 0.5f ? 16 * Power<5>(p) : 0.5f * Power<5>(2 * p - 2) + 1;
}

// The circular curves have no value outside 0 to 1, so they hold their ends.
float CircIn(float p) {
    // Without the clamp, a last step of 1.1 would take the root of -0.21 and give NaN.
    return 1 - std::sqrt(1 - Power<2>(Clamp01(p)));
}

float CircOut(float p) {
    p = Clamp01(p);
    return std::sqrt((2 - p) * p);
}

float CircInOut(float p) {
    p = Clamp01(p);
    if (p < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * p * p));
    return 0.5f * (std::sqrt(-(2 * p - 3) * (2 * p - 1)) + 1);
}

float ExpoInOut(float p) {
    // The formula misses both ends by half of 2^-10, about 0.0005, so exactly 0 and 1 are passed
    // through.
    if (p == 0 || p == 1) return p;
    return p < 0.5f ? 0.5f * std::exp2(20 * p - 10) : -0.5f * std::exp2(-20 * p + 10) + 1;
}

// At 1 the angle is 6.5 pi, whose sine is 1, so the curve lands on 1. ElasticOut uses the same
// angle negated at 0, where the sine of -1 cancels the added 1.
float ElasticIn(float p) {
    return std::sin(kElasticFrequency * p) * std::exp2(10 * (p - 1));
}

float ElasticOut(float p) {
    return std::sin(-kElasticFrequency * (p + 1)) * std::exp2(-10 * p) + 1;
}

float ElasticInOut(float p) {
    if (p < 0.5f) return 0.5f * ElasticIn(2 * p);
    return 0.5f * (std::sin(-kElasticFrequency * (2 * p)) * std::exp2(-10 * (2 * p - 1)) + 2);
}

// The sine term pulls the curve below 0 first: at 0.5 it gives 0.125 - 0.5 = -0.375. It vanishes
// at 0 and 1, which keeps the ends in place.
float BackIn(float p) {
    return Power<3>(p) - p * std::sin(p * PI);
}

float BackOut(float p) {
    return 1 - BackIn(1 - p);
}

float BackInOut(float p) {
    return p < 0.5f ? 0.5f * BackIn(2 * p) : 0.5f * BackOut(2 * p - 1) + 0.5f;
}

template <auto Function>
class Formula final : public IEasingFunction {
public:
    float Interpolate(float p) const override { return Function(p); }
};

using LinearEasingFunction = Formula<[](float p) { return p; }>;
using QuadInEasingFunction = Formula<Power<2>>;
using QuadOutEasingFunction = Formula<[](float p) { return -(p * (p - 2)); }>;
using QuadOutInEasingFunction = Formula<QuadOutIn>;
using CubicInEasingFunction = Formula<Power<3>>;
using CubicOutEasingFunction = Formula<[](float p) { return Power<3>(p - 1) + 1; }>;
using CubicInOutEasingFunction = Formula<CubicInOut>;
using QuartInEasingFunction = Formula<Power<4>>;
using QuartOutEasingFunction = Formula<[](float p) { return Power<3>(p - 1) * (1 - p) + 1; }>;
using QuartInOutEasingFunction = Formula<QuartInOut>;
using QuintInEasingFunction = Formula<Power<5>>;
using QuintOutEasingFunction = Formula<[](float p) { return Power<5>(p - 1) + 1; }>;
using QuintInOutEasingFunction = Formula<QuintInOut>;
using SineInEasingFunction = Formula<[](float p) { return std::sin((p - 1) * HALF_PI) + 1; }>;
using SineOutEasingFunction = Formula<[](float p) { return std::sin(p * HALF_PI); }>;
using SineInOutEasingFunction = Formula<[](float p) { return 0.5f * (1 - std::cos(p * PI)); }>;
using CircInEasingFunction = Formula<CircIn>;
using CircOutEasingFunction = Formula<CircOut>;
using CircInOutEasingFunction = Formula<CircInOut>;
using ExpoInEasingFunction = Formula<[](float p) { return p == 0 ? 0.0f : std::exp2(10 * (p - 1)); }>;
using ExpoOutEasingFunction = Formula<[](float p) { return p == 1 ? 1.0f : 1 - std::exp2(-10 * p); }>;
using ExpoInOutEasingFunction = Formula<ExpoInOut>;
using ElasticInEasingFunction = Formula<ElasticIn>;
using ElasticOutEasingFunction = Formula<ElasticOut>;
using ElastinInOutEasingFunction = Formula<ElasticInOut>;
using BackInEasingFunction = Formula<BackIn>;
using BackOutEasingFunction = Formula<BackOut>;
using BackInOutEasingFunction = Formula<BackInOut>;
using BounceInEasingFunction = Formula<BounceEaseIn>;
using BounceOutEasingFunction = Formula<BounceEaseOut>;
using BounceInOutEasingFunction = Formula<BounceEaseInOut>;

template <class Function>
const Function kShared{};

template <class... Functions>
constexpr std::array<const IEasingFunction*, sizeof...(Functions)> kTable{&kShared<Functions>...};

// In the order of Type.
// clang-format off
constexpr auto easingFunctions = kTable<
    LinearEasingFunction,
    QuadInEasingFunction,    QuadOutEasingFunction,    QuadOutInEasingFunction,
    CubicInEasingFunction,   CubicOutEasingFunction,   CubicInOutEasingFunction,
    QuartInEasingFunction,   QuartOutEasingFunction,   QuartInOutEasingFunction,
    QuintInEasingFunction,   QuintOutEasingFunction,   QuintInOutEasingFunction,
    SineInEasingFunction,    SineOutEasingFunction,    SineInOutEasingFunction,
    CircInEasingFunction,    CircOutEasingFunction,    CircInOutEasingFunction,
    ExpoInEasingFunction,    ExpoOutEasingFunction,    ExpoInOutEasingFunction,
    ElasticInEasingFunction, ElasticOutEasingFunction, ElastinInOutEasingFunction,
    BackInEasingFunction,    BackOutEasingFunction,    BackInOutEasingFunction,
    BounceInEasingFunction,  BounceOutEasingFunction,  BounceInOutEasingFunction>;
// clang-format on

}  // namespace

// A value past the table makes at() throw std::out_of_range. An enumerator inserted in the middle
// without its table entry would instead shift the later curves unnoticed.
const IEasingFunction& GetFunction(Type ease) {
    return *easingFunctions.at(static_cast<std::size_t>(ease));
}

float Interpolate(float p, Type ease) {
    return GetFunction(ease).Interpolate(p);
}

float BounceEaseIn(float p) {
    return 1 - BounceEaseOut(1 - p);
}

// Four parabolic arcs, each lower than the last.
float BounceEaseOut(float p) {
    // The arcs join at the value 1, at 4/11, 8/11 and 0.9, and dip to 0.7, 0.91 and 0.973 in
    // between. Changing one limit or coefficient alone opens a jump at a join.
    if (p < 0.36363637f) return 121 * p * p * 0.0625f;
    if (p < 0.72727275f) return 9.075f * p * p - 9.9f * p + 3.4f;
    if (p < 0.9f) return 12.066481f * p * p - 19.635458f * p + 8.898061f;
    return 10.8f * p * p - 20.52f * p + 10.72f;
}

float BounceEaseInOut(float p) {
    return p < 0.5f ? 0.5f * BounceEaseIn(2 * p) : 0.5f * BounceEaseOut(2 * p - 1) + 0.5f;
}

}  // namespace Corvane::Ease
