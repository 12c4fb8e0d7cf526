#include "tween/components/bounce.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace Corvane {
namespace {

constexpr float kDepthPerBounce = 0.05f;
constexpr float kHeightTolerance = 0.01f;
constexpr int kCoarseSteps = 100;
constexpr int kMostRefinements = 5;

}  // namespace

class CurveBounce::TweenCaseBounce : public TweenCase {
public:
    TweenCaseBounce(CurveBounce& owner, float start) : bounce(owner), startValue(start) {
        parentObject = owner.transform->GetObject();
    }

    bool Validate() override { return bounce && bounce->transform; }
    void Invoke(float /*deltaTime*/) override {
        bounce->BounceTween(LerpUnclamped(startValue, 1.0f, Interpolate(state)));
    }
    void DefaultComplete() override { bounce->BounceTween(1.0f); }

private:
    Ref<CurveBounce> bounce;
    float startValue;
};

Vector3 CurveBounce::ScaleAt(float value) const {
    return {bounceScaleX.Evaluate(value), bounceScaleY.Evaluate(value), bounceScaleZ.Evaluate(value)};
}

void CurveBounce::StartCase(float startValue) {
    bounceCase = MakeTween<TweenCaseBounce>(*this, startValue).StartTween(bounceDuration);
}

void SimpleBounce::Bounce(SimpleCallback onComplete) {
    KillActive(bounceCase);
    StartCase(0.0f);
    bounceCase.OnComplete(std::move(onComplete));
}

void SimpleBounce::Clear() {
    KillActive(std::exchange(bounceCase, {}));
}

void JuicyBounce::Init(Ref<Transform> target) {
    transform = target;
    Rest();
}

void JuicyBounce::Bounce() {
    if (KillActive(bounceCase)) bounceDepth = std::min(bounceDepth + kDepthPerBounce, maxBounceDepth);
    StartCase(FindStartTime());
    bounceCase.OnComplete({this, &JuicyBounce::Rest});
}

void JuicyBounce::Clear() {
    KillActive(std::exchange(bounceCase, {}));
    Rest();
}

void JuicyBounce::BounceTween(float value) {
    bounceValue = value;
    // A curve may dip below 0, where a fractional power has no value.
    const Vector3 scale = ScaleAt(value);
    transform->SetLocalScale(glm::sign(scale) * glm::pow(glm::abs(scale), Vector3(bounceDepth)));
}

// The earliest time at which the height is what it is now, looked for in finer and finer steps.
float JuicyBounce::FindStartTime() const {
    const float height = bounceScaleY.Evaluate(bounceValue);
    for (int refinement = 0; refinement <= kMostRefinements; ++refinement) {
        const int steps = kCoarseSteps * std::max(10 * refinement, 1);
        for (int step = 0; step <= steps; ++step) {
            const float time = static_cast<float>(step) / static_cast<float>(steps);
            if (std::abs(bounceScaleY.Evaluate(time) - height) < kHeightTolerance) return time;
        }
    }
    return Clamp01(bounceValue);
}

void JuicyBounce::Rest() {
    bounceValue = 0.0f;
    bounceDepth = 1.0f;
}

}  // namespace Corvane
