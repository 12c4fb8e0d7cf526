#pragma once

#include <vector>

#include "engine/motion/motion.h"
#include "engine/scene/component.h"

namespace GameSystem::Common::UI {

// Drives one property of one object from a start value to an end value. The kinds are in ferrow_kinds.h.
class FerrowTransition : public Component {
public:
    float delay = 0.0f;     // seconds
    float duration = 0.5f;  // seconds
    MotionEase ease = MotionEase::Linear;
    bool ignoreTimeScale = false;
    Motion Tween;

    float Delay() const { return delay; }
    float Duration() const { return duration; }
    MotionEase GetEase() const { return ease; }
    bool IgnoreTimeScale() const { return ignoreTimeScale; }
    virtual float TotalDuration() const { return duration + delay; }

    // Stops it and puts the start value on its target.
    void ResetState();
    // Without `restart` it sets out from the target's present value.
    void DoTransition(Callback<> onCompleted = {}, bool restart = true);
    void Stop(bool onComplete = false) const { Tween.Kill(onComplete); }

protected:
    virtual void ApplyStart() {}
    virtual Motion Begin() = 0;
    virtual void Shape(const Motion& motion) const { motion.SetEase(ease); }
};

// Plays a group of transitions together, and calls back when the longest has ended.
class FerrowAnimation : public Component {
public:
    struct FerrowTransitionComparer {
        bool operator()(const FerrowTransition* first, const FerrowTransition* second) const {
            return first->TotalDuration() > second->TotalDuration();
        }
    };

    std::vector<Ref<FerrowTransition>> transitions;

    // Puts the longest first. Call it once they all have their times.
    void Initialize();
    void ResetState();
    void Stop(bool onComplete = false);
    void Play(Callback<> onCompleted = {}, bool restart = true);
};

}  // namespace GameSystem::Common::UI
