#include <unordered_map>

#include "core/utilities/string_hash.h"
#include "engine/scene/log.h"
#include "tween/ease.h"

namespace Corvane {
namespace {

// By the hash of the name. Cases point at the curves, so none is ever moved or replaced.
std::unordered_map<int, CustomEasingFunction> customEasingFunctions;

const CustomEasingFunction& DefaultEasingFunction() {
    static const CustomEasingFunction function("default", AnimationCurve::EaseInOut(0, 0, 1, 1));
    return function;
}

const CustomEasingFunction* FindCurve(int hash) {
    const auto found = customEasingFunctions.find(hash);
    return found == customEasingFunctions.end() ? nullptr : &found->second;
}

}  // namespace

AnimationCurveEasingFunction::AnimationCurveEasingFunction(AnimationCurve curve) : easingCurve(std::move(curve)) {
    MeasureCurve();
}

void AnimationCurveEasingFunction::MeasureCurve() {
    totalEasingTime = easingCurve.keys.empty() ? 0.0f : easingCurve.keys.back().time;
}

CustomEasingFunction::CustomEasingFunction(std::string curveName, AnimationCurve curve)
    : AnimationCurveEasingFunction(std::move(curve)), name(std::move(curveName)) {}

void Ease::Init(std::span<const CustomEasingFunction> easingFunctions) {
    for (CustomEasingFunction function : easingFunctions) {
        function.Init();
        customEasingFunctions.try_emplace(StringHash(function.Name()), function);
    }
}

const Ease::IEasingFunction& Ease::GetCustomEasingFunction(std::string_view name) {
    if (const auto* curve = FindCurve(StringHash(name))) return *curve;
    Log::Error("[Tween]: Custom easing {0} is missing!", name);
    return DefaultEasingFunction();
}

const Ease::IEasingFunction& Ease::GetCustomEasingFunction(int hash) {
    if (const auto* curve = FindCurve(hash)) return *curve;
    Log::Error("[Tween]: Custom easing is missing!");
    return DefaultEasingFunction();
}

}  // namespace Corvane
