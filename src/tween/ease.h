#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/curve.h"
#include "engine/storage/record.h"

// Easing functions, which turn a tween's linear progress into the progress that is seen.
namespace Corvane::Ease {

inline constexpr float PI = kPi;
inline constexpr float HALF_PI = kPi / 2.0f;

// clang-format off
enum class Type {
    Linear,
    QuadIn,    QuadOut,    QuadOutIn,  // the in-out curve, despite its name
    CubicIn,   CubicOut,   CubicInOut,
    QuartIn,   QuartOut,   QuartInOut,
    QuintIn,   QuintOut,   QuintInOut,
    SineIn,    SineOut,    SineInOut,
    CircIn,    CircOut,    CircInOut,
    ExpoIn,    ExpoOut,    ExpoInOut,
    ElasticIn, ElasticOut, ElastinInOut,
    BackIn,    BackOut,    BackInOut,
    BounceIn,  BounceOut,  BounceInOut,
};
// clang-format on
ENUM_NAMES(Type, Linear, QuadIn, QuadOut, QuadOutIn, CubicIn, CubicOut, CubicInOut, QuartIn, QuartOut, QuartInOut,
           QuintIn, QuintOut, QuintInOut, SineIn, SineOut, SineInOut, CircIn, CircOut, CircInOut, ExpoIn, ExpoOut,
           ExpoInOut, ElasticIn, ElasticOut, ElastinInOut, BackIn, BackOut, BackInOut, BounceIn, BounceOut, BounceInOut)

class IEasingFunction {
public:
    virtual ~IEasingFunction() = default;

    // `p` runs from 0 to 1, and may lie beyond 1 on a tween's last step.
    virtual float Interpolate(float p) const = 0;
};

}  // namespace Corvane::Ease

namespace Corvane {

// Plays a curve that is drawn over any span of time across a tween's whole duration.
class AnimationCurveEasingFunction : public Ease::IEasingFunction {
public:
    explicit AnimationCurveEasingFunction(AnimationCurve curve = {});

    float Interpolate(float p) const override { return easingCurve.Evaluate(totalEasingTime * p); }

protected:
    void MeasureCurve();

    AnimationCurve easingCurve;

private:
    float totalEasingTime = 0.0f;  // the time of the last key
};

// A curve with a name, listed in the tween module's data and fetched with Ease::GetCustomEasingFunction.
class CustomEasingFunction : public AnimationCurveEasingFunction {
public:
    CustomEasingFunction() = default;
    CustomEasingFunction(std::string curveName, AnimationCurve curve);

    const std::string& Name() const { return name; }
    void Init() { MeasureCurve(); }

    FIELDS(name, easingCurve)

private:
    std::string name;
};

}  // namespace Corvane

namespace Corvane::Ease {

const IEasingFunction& GetFunction(Type ease);
float Interpolate(float p, Type ease);

float BounceEaseIn(float p);
float BounceEaseOut(float p);
float BounceEaseInOut(float p);

// Takes in the named curves, once, at start-up. Of two with one name, the first counts.
void Init(std::span<const CustomEasingFunction> easingFunctions);

// A missing curve logs an error and gives a smooth step, so the caller still animates.
const IEasingFunction& GetCustomEasingFunction(std::string_view name);
const IEasingFunction& GetCustomEasingFunction(int hash);

}  // namespace Corvane::Ease
