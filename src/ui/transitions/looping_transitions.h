#pragma once

// The older family of transitions, in the global namespace. Beyond what the frames' family does, they can loop, go by
// speed, follow a curve and start by themselves.

#include "engine/scene/curve.h"
#include "ui/transitions/ferrow_properties.h"
#include "ui/transitions/ferrow_transition.h"

class FerrowTransition : public GameSystem::Common::UI::FerrowTransition {
public:
    bool speedBase = false;  // `duration` is then a speed
    bool useCuver = false;   // `cuver` takes the place of `ease`
    AnimationCurve cuver;
    bool autoPlay = false;  // plays when it is enabled
    bool autoHide = false;  // stops when it is disabled
    int loops = 1;          // 0 or less is for ever
    MotionLoop loopType = MotionLoop::Restart;

    float TotalDuration() const override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Shape(const Motion& motion) const override;
};

using FerrowAnimation = GameSystem::Common::UI::FerrowAnimation;

using FerrowAnchorPosition = FerrowProperty::Between<FerrowTransition, FerrowProperty::AnchorPosition>;
using FerrowFade = FerrowProperty::Between<FerrowTransition, FerrowProperty::GraphicAlpha>;
using FerrowFadeSR = FerrowProperty::Between<FerrowTransition, FerrowProperty::SpriteAlpha>;
using FerrowRotate = FerrowProperty::Between<FerrowTransition, FerrowProperty::LocalRotation>;
using FerrowScale = FerrowProperty::Between<FerrowTransition, FerrowProperty::Scale>;

// Switches an object on or off when its time is up.
class FerrowActive : public FerrowTransition {
public:
    Ref<Object> target;
    bool isShow = false;

protected:
    void ApplyStart() override { target->SetActive(!isShow); }
    Motion Begin() override;
};

// Moves on from wherever the target is.
class FerrowMoveDirection : public FerrowTransition {
public:
    Ref<Transform> target;
    Vector3 direction = kZero;

protected:
    Motion Begin() override { return Motion::MoveBy(target, direction, duration); }
};

enum class FerrowChannel { Position = 0, Rotation = 1, Scale = 2 };

class FerrowPunch : public FerrowTransition, public MotionPunch {
public:
    Ref<Transform> target;
    Vector3 start = kZero;
    FerrowChannel type = FerrowChannel::Position;

protected:
    void ApplyStart() override;
    Motion Begin() override;
};

class FerrowShake : public FerrowTransition {
public:
    Ref<Transform> target;
    Vector3 strength = kOne;
    FerrowChannel type = FerrowChannel::Position;
    int vibrato = 10;
    float randommess = 90.0f;  // degrees
    bool fadeOut = false;

protected:
    Motion Begin() override;
};
