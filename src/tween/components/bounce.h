#pragma once

#include "engine/scene/transform.h"
#include "tween/tween_handle.h"

namespace Corvane {

// Squashes and stretches a transform along three curves that run from 0 to 1. It is a record that a component holds.
class CurveBounce : public Referable {
public:
    float bounceDuration = 0.0f;  // seconds
    AnimationCurve bounceScaleX;
    AnimationCurve bounceScaleY;
    AnimationCurve bounceScaleZ;

    FIELDS(bounceDuration, bounceScaleX, bounceScaleY, bounceScaleZ)

    virtual ~CurveBounce() = default;

protected:
    class TweenCaseBounce;

    Vector3 ScaleAt(float value) const;
    // Plays the curves from `startValue` to their end.
    void StartCase(float startValue);

    Ref<Transform> transform;
    TweenHandle bounceCase;

private:
    virtual void BounceTween(float value) = 0;
};

// Every bounce starts from the beginning.
class SimpleBounce : public CurveBounce {
public:
    using TweenCaseSimpleBounce = TweenCaseBounce;

    void Init(Ref<Transform> target) { transform = target; }
    void Bounce(SimpleCallback onComplete = {});
    void Clear();

private:
    void BounceTween(float value) override { transform->SetLocalScale(ScaleAt(value)); }
};

// A bounce that interrupts another picks up at the same height, and goes a little deeper.
class JuicyBounce : public CurveBounce {
public:
    using TweenCaseJuicyBounce = TweenCaseBounce;

    float maxBounceDepth = 2.0f;

    FIELDS_AFTER(CurveBounce, maxBounceDepth)

    void Init(Ref<Transform> target);
    void Bounce();
    void Clear();

private:
    void BounceTween(float value) override;
    float FindStartTime() const;
    void Rest();

    float bounceValue = 0.0f;  // the present time on the curves
    float bounceDepth = 1.0f;  // the power that the scale is raised to
};

}  // namespace Corvane
