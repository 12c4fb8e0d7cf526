/*
 * Turns the time of each frame into progress. Advance uses up the delay, passes the rest to Play,
 * and on completion returns the time not needed, which a sequence gives to its next step. An eased
 * track maps elapsed time to a run and a fraction, while a sequence advances the members of its
 * current step.
 */
#include "engine/motion/motion_track.h"

#include <algorithm>
#include <cmath>

std::optional<float> MotionTrack::Advance(float seconds) {
    if (HasLostTarget()) End();
    if (hasEnded) return std::nullopt;

    if (seconds < delayLeft) {
        delayLeft -= seconds;
        return std::nullopt;
    }
    // With 0.3 of the delay left, a frame of 0.4 plays 0.1.
    const std::optional<float> leftOver = Play(seconds - std::exchange(delayLeft, 0.0f));
    // A member's callback may have ended this very sequence during Play, and then `completed` must
    // stay silent.
    if (!leftOver || hasEnded) return std::nullopt;

    // Ending first means that a callback which ends this track again changes nothing.
    End();
    completed();
    return leftOver;
}

void MotionTrack::End() {
    if (!std::exchange(hasEnded, true)) Retire();
}

std::optional<float> EasedTrack::Play(float seconds) {
    const bool isEndless = runs <= 0;
    if (isEndless && std::isinf(seconds)) return std::nullopt;

    if (!std::exchange(hasBegun, true)) {
        const float distance = Begin();
        // `duration` held units a second until now: a distance of 10 at 4 becomes 2.5 seconds.
        if (isSpeedBased && duration > 0.0f) duration = distance / duration;
        duration = std::max(duration, 0.0f);
    }
    elapsed += seconds;

    const double total = static_cast<double>(duration) * runs;
    if (!isEndless && elapsed >= total) {
        Apply(ProgressAt(runs - 1, 1.0f));
        return static_cast<float>(elapsed - total);
    }

    // Only an endless motion gets here with no duration. It rests at the end of its first run,
    // which also avoids a division by zero.
    const double position = duration > 0.0f ? elapsed / duration : 1.0;
    const int run = duration > 0.0f ? FloorToInt(position) : 0;
    Apply(ProgressAt(run, static_cast<float>(position - run)));
    return std::nullopt;
}

float EasedTrack::ProgressAt(int run, float fraction) const {
    if (loop == MotionLoop::BackAndForth && run % 2 == 1) fraction = 1.0f - fraction;
    const float eased = easeCurve.keys.empty() ? EvaluateEase(ease, fraction)
                                               : easeCurve.Evaluate(fraction * easeCurve.keys.back().time);
    // Run 2 at an eased 0.25 gives 2.25, so the third run goes on from the second.
    return loop == MotionLoop::Incremental ? static_cast<float>(run) + eased : eased;
}

void SequenceTrack::Add(std::shared_ptr<MotionTrack> track, bool isNewStep) {
    if (isNewStep || stepCount == 0) ++stepCount;
    members.push_back({std::move(track), stepCount - 1});
}

void SequenceTrack::End() {
    MotionTrack::End();
    for (const Member& member : members) member.track->End();
}

bool SequenceTrack::Drives(const Component* component) const {
    return std::ranges::any_of(members, [component](const Member& member) { return member.track->Drives(component); });
}

bool SequenceTrack::HasLostTarget() const {
    return std::ranges::any_of(
        members, [](const Member& member) { return !member.track->HasEnded() && member.track->HasLostTarget(); });
}

std::optional<float> SequenceTrack::Play(float seconds) {
    for (; currentStep < stepCount; ++currentStep) {
        const std::optional<float> leftOver = PlayStep(seconds);
        if (!leftOver) return std::nullopt;
        seconds = *leftOver;
    }
    return seconds;
}

std::optional<float> SequenceTrack::PlayStep(float seconds) {
    float leftOver = seconds;
    bool isFinished = true;
    // By index, as a callback may add members.
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].step != currentStep) continue;
        MotionTrack& track = *members[i].track;
        // The slowest member decides: with 0.1 and 0.3 to go, a frame of 0.5 leaves 0.2. Members
        // that ended earlier return nothing and count as leaving it all.
        leftOver = std::min(leftOver, track.Advance(seconds).value_or(seconds));
        isFinished = isFinished && track.HasEnded();
    }
    return isFinished ? std::optional(leftOver) : std::nullopt;
}
