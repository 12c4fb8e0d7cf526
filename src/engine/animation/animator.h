#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator_layer.h"
#include "engine/animation/clip_player.h"

// Moves the bones under its object by a graph of states: model.AddComponent<Animator>("enemies/gunman"). Game code
// sets parameters and listens to events (see ClipPlayer); the graph decides what plays.
//
// Shared code drives many graphs, so a parameter, state or layer that this one lacks is ignored and reads as 0.
// Deactivating the object puts states and parameters back to the start; disabling the component only pauses it.
class Animator : public ClipPlayer {
public:
    static constexpr int kAnyLayer = AnimationGraph::kNone;

    float speed = 1.0f;

    explicit Animator(std::string_view graphName);

    void SetFloat(AnimationId parameter, float value);
    void SetInteger(AnimationId parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(AnimationId parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    // A trigger stays set until a transition uses it.
    void SetTrigger(AnimationId parameter) { SetBool(parameter, true); }
    void ResetTrigger(AnimationId parameter) { SetBool(parameter, false); }

    float GetFloat(AnimationId parameter) const;
    const std::vector<AnimationGraph::Parameter>& Parameters() const { return graph->parameters; }

    // Goes to a state at once, or restarts it; `progress` is a fraction of its length. With kAnyLayer, the first layer
    // that has the state plays it.
    void Play(AnimationId state, int layer = kAnyLayer, float progress = 0.0f);

    // During a cross-fade these speak of the state being entered. The progress passes 1 when its clip ends or loops.
    bool IsInState(AnimationId state, int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    int LayerCount() const { return static_cast<int>(layers.size()); }
    int GetLayerIndex(std::string_view name) const { return graph->FindLayer(name); }  // -1 without one
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Gives a state another clip, on this animator only: ReplaceClip("Shot", "hero/shotgunShot").
    void ReplaceClip(AnimationId state, std::string_view clipName);

    void OnCreate() override;
    void OnDisable() override;

private:
    void Advance(float seconds, std::vector<const AnimationEvent*>& reached) override;
    void TakeTransitions();
    void Reset();
    bool HasLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }

    const AnimationGraph* graph;
    std::vector<float> values;  // by parameter
    std::vector<AnimatorLayer> layers;
    std::vector<int> usedTriggers;
};
