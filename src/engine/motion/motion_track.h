#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/motion.h"
#include "engine/scene/component.h"
#include "engine/scene/curve.h"
#include "engine/scene/event.h"

// What a Motion is a handle to: something that uses up time, first for its delay and then for its work.
class MotionTrack : public Referable, public std::enable_shared_from_this<MotionTrack> {
public:
    virtual ~MotionTrack() = default;

    // Once it is finished, this calls back and gives the time that was left over. Infinity takes it to its end.
    std::optional<float> Advance(float seconds);
    // Stops it for good and empties its handles.
    virtual void End();
    bool HasEnded() const { return hasEnded; }

    virtual bool Drives(const Component* component) const = 0;
    virtual bool HasLostTarget() const = 0;

    float delayLeft = 0.0f;  // seconds
    bool isRealTime = false;
    Event<> completed;

private:
    virtual std::optional<float> Play(float seconds) = 0;

    bool hasEnded = false;
};

// A single motion: it turns time into eased progress, run after run. As it is, it only waits.
class EasedTrack : public MotionTrack {
public:
    EasedTrack(Ref<Component> driven, float seconds) : target(driven), duration(seconds) {}

    bool Drives(const Component* component) const override { return target == component; }
    bool HasLostTarget() const override { return target.IsStale(); }

    MotionEase ease = MotionEase::OutQuad;
    AnimationCurve easeCurve;  // holds over `ease` when it has keys
    int runs = 1;
    MotionLoop loop = MotionLoop::Restart;
    bool isSpeedBased = false;
    bool isSnapping = false;

private:
    // Reads the start value, and gives the length of the way ahead.
    virtual float Begin() { return 0.0f; }
    // 0 is the start and 1 the end; easing and incremental loops go beyond them.
    virtual void Apply(float /*progress*/) {}

    std::optional<float> Play(float seconds) override;
    float ProgressAt(int run, float fraction) const;

    Ref<Component> target;
    float duration;  // seconds for one run
    double elapsed = 0.0;
    bool hasBegun = false;
};

// A list of steps, each of which is some tracks that play side by side.
class SequenceTrack : public MotionTrack {
public:
    void Add(std::shared_ptr<MotionTrack> track, bool isNewStep);

    void End() override;
    bool Drives(const Component* component) const override;
    bool HasLostTarget() const override;

private:
    struct Member {
        std::shared_ptr<MotionTrack> track;
        int step;
    };

    std::optional<float> Play(float seconds) override;
    std::optional<float> PlayStep(float seconds);

    std::vector<Member> members;
    int stepCount = 0;
    int currentStep = 0;
};

// Hands a new track to the service, which plays it from now on.
Motion StartMotion(std::shared_ptr<MotionTrack> track);
