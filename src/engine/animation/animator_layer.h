#pragma once

#include <span>
#include <vector>

#include "engine/animation/animation_graph.h"

class Pose;

// One layer of an Animator at work: the state that it is in, and those that are still fading out.
class AnimatorLayer {
public:
    float weight;

    explicit AnimatorLayer(const AnimationGraph::Layer& source);

    const AnimationGraph::State& Current() const { return states[playing.back().state]; }
    bool IsFading() const { return playing.size() > 1; }

    void Enter(int state, float fade, float progress = 0.0f);
    void ReplaceClip(int state, const AnimationClip& clip);
    void BindClips(Pose& pose) const;

    // The first transition that holds now, or null.
    const AnimationGraph::Transition* FindTransition(std::span<const float> parameters) const;
    void Advance(float seconds, std::span<const float> parameters, Pose& pose,
                 std::vector<const AnimationEvent*>& reached);

private:
    struct Playing {
        int state = 0;
        double progress = 0.0;
        float presence = 1.0f;  // how far it has faded in over those before it
        float fade = 0.0f;      // seconds
    };

    void WeighClips(const AnimationGraph::State& state, std::span<const float> parameters);
    void AdvanceState(Playing& entry, float seconds, std::span<const float> parameters,
                      std::vector<const AnimationEvent*>& reached);

    const AnimationGraph::Layer* layer;
    std::vector<AnimationGraph::State> states;  // a copy, so that clips can be replaced
    std::vector<Playing> playing;               // the current state comes last
    std::vector<float> clipWeights;             // of the state being advanced
};
