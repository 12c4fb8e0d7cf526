/*
 * Plays a graph with one value for each parameter and one AnimatorLayer for each layer, both in
 * the graph's order, so that its indices fit them. Game code changes the values, and Advance takes
 * the transitions they allow, lets every layer add to the common pose and then applies it. The
 * graph is only read; replaced clips are kept in the layers.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_library.h"
#include "engine/scene/object.h"

Animator::Animator(std::string_view graphName) : graph(&AnimationLibrary::Graph(graphName)) {
    for (const AnimationGraph::Layer& layer : graph->layers) layers.emplace_back(layer);
    Reset();
}

void Animator::SetFloat(AnimationId parameter, float value) {
    const int index = graph->FindParameter(parameter);
    // Callers divide by speeds that can be 0.
    if (index != AnimationGraph::kNone) values[index] = std::isfinite(value) ? value : 0.0f;
}

float Animator::GetFloat(AnimationId parameter) const {
    const int index = graph->FindParameter(parameter);
    return index == AnimationGraph::kNone ? 0.0f : values[index];
}

void Animator::Play(AnimationId state, int layer, float progress) {
    for (int index = 0; index < LayerCount(); ++index) {
        if (layer != kAnyLayer && layer != index) continue;
        const int found = graph->layers[index].FindState(state);
        // A fade of 0 drops whatever the layer was playing, and the return leaves further layers
        // with that state untouched.
        if (found != AnimationGraph::kNone) return layers[index].Enter(found, 0.0f, progress);
    }
}

bool Animator::IsInState(AnimationId state, int layer) const {
    return HasLayer(layer) && layers[layer].Current().id == state;
}

bool Animator::IsInTransition(int layer) const {
    return HasLayer(layer) && layers[layer].IsFading();
}

float Animator::GetLayerWeight(int layer) const {
    return HasLayer(layer) ? layers[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer)) layers[layer].weight = Clamp01(weight);
}

void Animator::ReplaceClip(AnimationId state, std::string_view clipName) {
    if (clipName.empty()) return;
    const AnimationClip& clip = AnimationLibrary::Clip(clipName);
    for (int index = 0; index < LayerCount(); ++index) {
        const int found = graph->layers[index].FindState(state);
        // Unlike Play, this goes on to every layer that has the state.
        if (found != AnimationGraph::kNone) layers[index].ReplaceClip(found, clip);
    }
}

void Animator::OnCreate() {
    ClipPlayer::OnCreate();
    for (const AnimatorLayer& layer : layers) layer.BindClips(pose);
}

void Animator::OnDisable() {
    // Only an object that is no longer active resets. If just the component was disabled, values
    // and progress stay for when it resumes.
    if (!GetObject().IsActiveInHierarchy()) Reset();
}

void Animator::Reset() {
    values.clear();
    for (const AnimationGraph::Parameter& parameter : graph->parameters) values.push_back(parameter.initial);
    // State 0 exists, as the reader refuses a layer without states. Replaced clips survive,
    // because Enter changes only what is playing.
    for (AnimatorLayer& layer : layers) layer.Enter(0, 0.0f);
}

void Animator::Advance(float seconds, std::vector<const AnimationEvent*>& reached) {
    // Transitions are judged by the progress of the last frame, so a state entered now already
    // moves in this one. A speed of 0 or less passes 0 seconds, which holds fades as well as
    // clips.
    TakeTransitions();
    for (AnimatorLayer& layer : layers) layer.Advance(speed > 0.0f ? seconds * speed : 0.0f, values, pose, reached);
    pose.Apply();
}

void Animator::TakeTransitions() {
    // Triggers are cleared afterwards, so that one can move several layers.
    usedTriggers.clear();
    for (AnimatorLayer& layer : layers) {
        const AnimationGraph::Transition* transition = layer.FindTransition(values);
        if (!transition) continue;
        layer.Enter(transition->to, transition->fade);
        for (const AnimationGraph::Condition& condition : transition->conditions) {
            const bool isTrigger = Parameters()[condition.parameter].type == AnimationGraph::ParameterType::Trigger;
            // Only a transition that is taken uses up its triggers; others stay set. If "Hit"
            // moves two layers, both still read 1 here and it may be listed twice, which does no
            // harm.
            if (isTrigger) usedTriggers.push_back(condition.parameter);
        }
    }
    for (const int trigger : usedTriggers) values[trigger] = 0.0f;
}
