/*
 * Plays one layer as a list of states that fade over each other, the oldest first and the current
 * one last. Enter appends to the list, FindTransition judges only the last entry, and Advance
 * moves the entries and adds their clips to the pose. WeighClips must run right before
 * AdvanceState for the same state, because the weights pass between them in the shared
 * clipWeights. The states are the layer's own copy, which ReplaceClip may change, while
 * transitions are read from the graph.
 */
#include "engine/animation/animator_layer.h"

#include <algorithm>

#include "engine/animation/pose.h"

namespace {

using Graph = AnimationGraph;

// Beyond this many, the oldest fading state is dropped; by then it hardly shows.
constexpr std::size_t kMostPlaying = 5;
// A state without clips still makes progress, so that a transition at progress 1 can leave it,
// after one second at normal speed.
constexpr float kEmptyStateLength = 1.0f;  // seconds

bool Holds(const Graph::Condition& condition, float value) {
    using enum Graph::Condition::Test;
    switch (condition.test) {
        case Equal: return value == condition.value;
        case NotEqual: return value != condition.value;
        case Above: return value > condition.value;
        case Below: return value < condition.value;
    }
    return false;
}

float ValueOr(std::span<const float> parameters, int index, float fallback) {
    return index == Graph::kNone ? fallback : parameters[index];
}

// Gradient bands: a clip's weight falls from 1 at its own place to 0 at the place of any other.
float BandWeight(const Graph::PlacedClip& own, const std::vector<Graph::PlacedClip>& all, Vector2 point) {
    // With clips at 0, 1 and 3 and the point at 1.5, the first falls below 0 and is cut to 0, the
    // second gets 0.75 from its neighbour at 3, and the third 0.25 from its neighbour at 1.
    float weight = 1.0f;
    for (const Graph::PlacedClip& other : all) {
        const Vector2 towards = other.place - own.place;
        // Skips the clip itself and others at the same place, where the division would be by 0.
        // Clips that share a place get equal weights.
        if (towards == Vector2(0.0f)) continue;
        weight = std::min(weight, 1.0f - glm::dot(point - own.place, towards) / SquaredLength(towards));
    }
    return std::max(weight, 0.0f);
}

}  // namespace

AnimatorLayer::AnimatorLayer(const Graph::Layer& source)
    : weight(source.weight), layer(&source), states(source.states), playing(1) {}

void AnimatorLayer::Enter(int state, float fade, float progress) {
    if (fade <= 0.0f) playing.clear();
    // The next oldest takes over as the base. It must be fully present, or the shares in Advance
    // would no longer add up to 1.
    if (playing.size() == kMostPlaying) {
        playing.erase(playing.begin());
        playing.front().presence = 1.0f;
    }
    playing.push_back({state, std::max(progress, 0.0f), fade > 0.0f ? 0.0f : 1.0f, fade});
}

void AnimatorLayer::ReplaceClip(int state, const AnimationClip& clip) {
    // A blend is replaced as a whole, and the place no longer matters for a lone clip. A state
    // that is playing keeps its progress.
    states[state].clips = {{&clip}};
}

void AnimatorLayer::BindClips(Pose& pose) const {
    for (const Graph::State& state : states) {
        for (const Graph::PlacedClip& placed : state.clips) pose.Bind(*placed.clip);
    }
}

const Graph::Transition* AnimatorLayer::FindTransition(std::span<const float> parameters) const {
    const Playing& current = playing.back();
    const auto holds = [&](const Graph::Condition& test) { return Holds(test, parameters[test.parameter]); };
    for (const Graph::Transition& transition : layer->transitions) {
        // Without a trigger to use up, a transition from any state would restart its own state every frame.
        const bool leavesHere = transition.from.empty() ? transition.usesTrigger || transition.to != current.state
                                                        : std::ranges::count(transition.from, current.state) > 0;
        // Progress keeps counting through loops, so an exit at 0.8 is also due at 2.1. The
        // comparison is strict: at exactly 1 an exit at 1 still waits.
        const bool isDue = !transition.exitProgress || current.progress > *transition.exitProgress;
        if (leavesHere && isDue && std::ranges::all_of(transition.conditions, holds)) return &transition;
    }
    return nullptr;
}

void AnimatorLayer::Advance(float seconds, std::span<const float> parameters, Pose& pose,
                            std::vector<const AnimationEvent*>& reached) {
    for (Playing& entry : playing) {
        // A presence below 1 comes only with a fade above 0, so the division holds. A fade of 0.12
        // seconds gains about 0.13 in a frame of 0.016.
        if (entry.presence < 1.0f) entry.presence = Clamp01(entry.presence + seconds / entry.fade);
    }
    // Newest first: each takes its share of the weight that the newer ones left.
    float remaining = 1.0f;
    for (std::size_t i = playing.size(); i-- > 0;) {
        Playing& entry = playing[i];
        const Graph::State& state = states[entry.state];
        WeighClips(state, parameters);
        AdvanceState(entry, seconds, parameters, reached);

        // With presences of 1, 0.5 and 0.5 from oldest to newest, the newest takes 0.5, the middle
        // one half of the rest, 0.25, and the oldest the remaining 0.25.
        const float share = remaining * glm::smoothstep(0.0f, 1.0f, entry.presence);
        remaining -= share;
        for (std::size_t k = 0; k < state.clips.size(); ++k) {
            const AnimationClip& clip = *state.clips[k].clip;
            pose.AddClip(clip, clip.TimeAt(entry.progress), share * clipWeights[k]);
        }
        // A fully present state leaves no weight for older ones, so they are dropped. The loop
        // must end here, since erasing shifts the entries.
        if (entry.presence < 1.0f) continue;
        playing.erase(playing.begin(), playing.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    pose.EndLayer(weight, layer->additive);
}

void AnimatorLayer::WeighClips(const Graph::State& state, std::span<const float> parameters) {
    // An axis without a parameter reads 0, as do the clips' places on it, so it has no effect on
    // the weights.
    const Vector2 point(ValueOr(parameters, state.blendX, 0.0f), ValueOr(parameters, state.blendY, 0.0f));
    clipWeights.clear();
    float total = 0.0f;
    for (const Graph::PlacedClip& placed : state.clips) {
        total += clipWeights.emplace_back(BandWeight(placed, state.clips, point));
    }
    // The nearest clip always has at least a half, so the total is never 0.
    for (float& clipWeight : clipWeights) clipWeight /= total;
}

void AnimatorLayer::AdvanceState(Playing& entry, float seconds, std::span<const float> parameters,
                                 std::vector<const AnimationEvent*>& reached) {
    const Graph::State& state = states[entry.state];
    float length = state.clips.empty() ? kEmptyStateLength : 0.0f;
    // The length is the weighted mean: clips of 1 and 0.6 seconds at weights 0.75 and 0.25 make
    // 0.9. All clips of a blend share one progress, which keeps their strides together.
    for (std::size_t k = 0; k < state.clips.size(); ++k) length += state.clips[k].clip->length * clipWeights[k];

    const double before = entry.progress;
    const float speed = state.speed * ValueOr(parameters, state.speedParameter, 1.0f);
    if (speed > 0.0f) entry.progress += seconds * speed / length;
    if (state.clips.empty()) return;

    // A blend speaks through its strongest clip, and a loop falls silent once it is left.
    const AnimationClip& leading = *state.clips[std::ranges::max_element(clipWeights) - clipWeights.begin()].clip;
    // The range starts where the last one ended and excludes its own end, so no event is raised
    // twice or lost between frames. A clip that does not loop still raises its events while fading
    // out.
    if (&entry == &playing.back() || !leading.loop) leading.CollectEvents(before, entry.progress, reached);
}
