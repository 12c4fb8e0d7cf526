/*
 * Starts, stops and resets single transitions, and plays groups of them with one callback. A group
 * depends on Initialize having put the longest first.
 */
#include "ui/transitions/ferrow_transition.h"

#include <algorithm>

namespace GameSystem::Common::UI {

void FerrowTransition::ResetState() {
    // Stopped first, or the running motion could overwrite the start value.
    Stop();
    ApplyStart();
}

void FerrowTransition::DoTransition(Callback<> onCompleted, bool restart) {
    if (restart) ResetState();
    Tween = Begin();
    Shape(Tween);
    Tween.SetRealTime(ignoreTimeScale).SetDelay(delay).OnComplete(std::move(onCompleted));
}

void FerrowAnimation::Initialize() {
    std::stable_sort(transitions.begin(), transitions.end(), FerrowTransitionComparer{});
}

void FerrowAnimation::ResetState() {
    for (const auto& transition : transitions) transition->ResetState();
}

void FerrowAnimation::Stop(bool onComplete) {
    for (const auto& transition : transitions) transition->Stop(onComplete);
}

void FerrowAnimation::Play(Callback<> onCompleted, bool restart) {
    Stop();
    // With nothing to wait for, the caller is still called back, at once.
    if (transitions.empty()) return onCompleted();
    // The exchange gives the callback to the first transition and an empty one to the rest, so it
    // is not repeated.
    for (const auto& transition : transitions) transition->DoTransition(std::exchange(onCompleted, {}), restart);
}

}  // namespace GameSystem::Common::UI
