#include "tween/tweens_holder.h"

#include <algorithm>

#include "engine/scene/errors.h"
#include "engine/scene/game_time.h"
#include "engine/scene/log.h"

namespace Corvane {
namespace {

constexpr int kGrowth = 50;  // slots

// A case shorter than the frame that starts its own successor would keep one pass going for ever. After this many
// rounds of cases started by cases, the newest wait for the next pass.
constexpr int kMostRoundsInPass = 16;

constexpr int kPrefetchDistance = 8;  // slots

}  // namespace

void TweensHolder::SetSlotCount(int count) {
    tweens.resize(std::max(count, maxActiveLookupID + 1));
}

void TweensHolder::AddTween(const TweenHandle& tween) {
    if (tweensCount >= SlotCount()) {
        SetSlotCount(SlotCount() + kGrowth);
        Log::Warning(
            "[Tween]: The amount of the tweens (update) was adjusted. Current size - {0}. Change the default amount to "
            "prevent performance leak!",
            SlotCount());
    }
    ReorganizeUpdateActiveTweens();

    tween.Get()->isActive = true;
    tween.Get()->activeID = tweensCount;
    tweens[tweensCount] = tween;
    maxActiveLookupID = tweensCount++;
}

void TweensHolder::MarkForKilling(TweenCase& tween) {
    const int slot = tween.activeID;
    const bool isHeld = slot >= 0 && slot < SlotCount() && tweens[slot].Get() == &tween;
    if (!isHeld || tween.isKilling) return;

    tween.isActive = false;
    tween.isKilling = true;
    killingTweens.push_back(&tween);
}

void TweensHolder::Update(float deltaTime, float unscaledDeltaTime) {
    ReorganizeUpdateActiveTweens();

    int slot = 0;
    for (int round = 0; round < kMostRoundsInPass && slot < tweensCount; ++round) {
        // A callback can also unload the store, so the count is read at every case.
        for (const int roundEnd = tweensCount; slot < std::min(roundEnd, tweensCount); ++slot) {
            // The cases lie apart on the heap: fetching one a few steps early hides most of the wait for memory.
            if (slot + kPrefetchDistance < tweensCount) __builtin_prefetch(tweens[slot + kPrefetchDistance].Get());
            Step(*tweens[slot].Get(), deltaTime, unscaledDeltaTime);
        }
    }

    RemoveKilledTweens();
    unloadedTweens.clear();
}

void TweensHolder::Step(TweenCase& tween, float deltaTime, float unscaledDeltaTime) {
    try {
        if (!tween.Validate()) return MarkForKilling(tween);
        if (!tween.isActive || tween.isPaused) return;
        if (!tween.isUnscaled && Time::Scale() == 0.0f) return;
        tween.Advance(tween.isUnscaled ? unscaledDeltaTime : deltaTime);
    } catch (const std::exception&) {
        // Left running, it would fail again at every pass.
        MarkForKilling(tween);
        ReportCurrentException();
    }
}

void TweensHolder::Pause() {
    for (const TweenHandle& tween : tweens) tween.Pause();
}

void TweensHolder::Resume() {
    for (const TweenHandle& tween : tweens) tween.Resume();
}

void TweensHolder::Kill() {
    for (const TweenHandle& tween : tweens) {
        if (tween) MarkForKilling(*tween.Get());
    }
}

void TweensHolder::Unload() {
    for (TweenHandle& tween : tweens) {
        if (!tween) continue;
        tween.Get()->DropCallbacks();
        unloadedTweens.push_back(std::exchange(tween, {}));
    }
    killingTweens.clear();
    tweensCount = 0;
    reorganizeFromID = -1;
    maxActiveLookupID = -1;
}

void TweensHolder::RemoveKilledTweens() {
    while (!killingTweens.empty()) {
        TweenCase& tween = *killingTweens.back();
        killingTweens.pop_back();
        RemoveActiveTween(tween);
    }
}

void TweensHolder::RemoveActiveTween(TweenCase& tween) {
    const int slot = std::exchange(tween.activeID, -1);
    if (reorganizeFromID < 0 || slot < reorganizeFromID) reorganizeFromID = slot;
    --tweensCount;

    const TweenHandle removed = std::exchange(tweens[slot], {});
    tween.DropCallbacks();
}

void TweensHolder::ReorganizeUpdateActiveTweens() {
    if (reorganizeFromID < 0) return;

    int freeSlot = std::exchange(reorganizeFromID, -1);
    for (int slot = freeSlot + 1; slot <= maxActiveLookupID; ++slot) {
        if (!tweens[slot]) continue;
        tweens[slot].Get()->activeID = freeSlot;
        tweens[freeSlot++] = std::exchange(tweens[slot], {});
    }
    maxActiveLookupID = freeSlot - 1;
}

}  // namespace Corvane
