/*
 * Runs motions and gives out the handles that configure them. StartMotion puts a track into the
 * list of Running(), and AdvanceAll moves the listed tracks on in the Motion stage of each frame,
 * then drops the ended ones. Then and With take a track out of that list and hand it to a
 * sequence, which is itself a listed track. Setters on an empty handle do nothing.
 */
#include "engine/motion/motion.h"

#include <algorithm>
#include <limits>

#include "engine/motion/motion_track.h"
#include "engine/scene/errors.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"

namespace {

void AdvanceAll();

// The tracks that are in no sequence. One that joins a sequence leaves a null until the next frame.
std::vector<std::shared_ptr<MotionTrack>>& Running() {
    // The first use also registers AdvanceAll, just once. The vector is never deleted, so it
    // outlives the destruction of statics at exit.
    static auto* running = [] {
        FrameLoop::AddSystem(Stage::Motion, &AdvanceAll);
        return new std::vector<std::shared_ptr<MotionTrack>>;
    }();
    return *running;
}

void AdvanceAll() {
    auto& running = Running();
    // What a callback starts waits for the next frame.
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copy keeps the track alive, and the index stays valid, when a callback starts a
        // motion and the vector reallocates.
        const std::shared_ptr<MotionTrack> track = running[i];
        if (!track) continue;
        try {
            track->Advance(track->isRealTime ? Time::UnscaledDelta() : Time::Delta());
        } catch (const std::exception&) {
            // An exception ends this motion alone; the rest still advance.
            track->End();
            ReportCurrentException();
        }
    }
    std::erase_if(running, [](const auto& track) { return !track || track->HasEnded(); });
}

// Null for an empty handle and for a sequence, so the setters that use it leave a sequence as it
// is.
EasedTrack* AsSingle(MotionTrack* track) {
    return dynamic_cast<EasedTrack*>(track);
}

}  // namespace

Motion StartMotion(std::shared_ptr<MotionTrack> track) {
    return Motion(*Running().emplace_back(std::move(track)));
}

Motion::Motion(MotionTrack& started) : track(started) {}

Motion Motion::After(float seconds, Callback<> callback) {
    return StartMotion(std::make_shared<EasedTrack>(nullptr, seconds)).OnComplete(std::move(callback));
}

MotionSequence Motion::Sequence() {
    return MotionSequence(*StartMotion(std::make_shared<SequenceTrack>()).track);
}

void Motion::KillAllOf(const Component* target) {
    if (!target) return;
    for (const auto& running : Running()) {
        // Only marks the track as ended. Erasing it here would shift the entries under AdvanceAll
        // when a callback calls this.
        if (running && running->Drives(target)) running->End();
    }
}

Motion Motion::SetDelay(float seconds) const {
    if (track) track->delayLeft = std::max(seconds, 0.0f);
    return *this;
}

Motion Motion::SetRealTime(bool isRealTime) const {
    if (track) track->isRealTime = isRealTime;
    return *this;
}

Motion Motion::OnComplete(Callback<> callback) const {
    if (track) track->completed.Add(std::move(callback));
    return *this;
}

Motion Motion::SetEase(MotionEase ease) const {
    if (EasedTrack* single = AsSingle(track)) {
        single->ease = ease;
        // Drops a curve set earlier, which would otherwise remain beside the new ease.
        single->easeCurve = {};
    }
    return *this;
}

Motion Motion::SetEase(const AnimationCurve& curve) const {
    if (EasedTrack* single = AsSingle(track)) single->easeCurve = curve;
    return *this;
}

Motion Motion::SetLoops(int runs, MotionLoop loop) const {
    if (EasedTrack* single = AsSingle(track)) {
        single->runs = runs;
        single->loop = loop;
    }
    return *this;
}

Motion Motion::SetSpeedBased(bool isSpeedBased) const {
    if (EasedTrack* single = AsSingle(track)) single->isSpeedBased = isSpeedBased;
    return *this;
}

Motion Motion::SetSnapping(bool isSnapping) const {
    if (EasedTrack* single = AsSingle(track)) single->isSnapping = isSnapping;
    return *this;
}

void Motion::Kill(bool complete) const {
    if (!track) return;
    // A completion callback may overwrite or destroy this handle.
    const std::shared_ptr<MotionTrack> held = track->shared_from_this();
    // An infinite step exceeds any finite delay or duration, so the time left need not be worked
    // out.
    if (complete) held->Advance(std::numeric_limits<float>::infinity());
    held->End();
}

MotionSequence MotionSequence::Then(const Motion& motion) const {
    return Add(motion, true);
}

MotionSequence MotionSequence::With(const Motion& motion) const {
    return Add(motion, false);
}

MotionSequence MotionSequence::Add(const Motion& motion, bool isNewStep) const {
    auto* sequence = dynamic_cast<SequenceTrack*>(track.Get());
    // A sequence added to itself would own itself and never be freed.
    if (!sequence || !motion.track || motion.track == sequence) return *this;

    const auto found = std::ranges::find(Running(), motion.track->shared_from_this());
    // A track that already joined a sequence is no longer listed, so it cannot be added twice. The
    // entry is emptied rather than erased because AdvanceAll may be walking the list by index.
    if (found != Running().end()) sequence->Add(std::exchange(*found, nullptr), isNewStep);
    return *this;
}
