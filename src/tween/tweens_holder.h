#pragma once

#include "tween/tween_handle.h"

namespace Corvane {

// The running cases of one loop, in the order in which they were started. A case that is killed keeps its slot until
// the end of the pass, and the gaps are closed before the next pass or start.
class TweensHolder {
public:
    void SetSlotCount(int count);
    int SlotCount() const { return static_cast<int>(tweens.size()); }
    int TweensCount() const { return tweensCount; }

    void AddTween(const TweenHandle& tween);
    void MarkForKilling(TweenCase& tween);

    // Advances every case once, including those that callbacks start on the way.
    void Update(float deltaTime, float unscaledDeltaTime);

    void Pause();
    void Resume();
    void Kill();
    // Forgets every case without telling it.
    void Unload();

private:
    void Step(TweenCase& tween, float deltaTime, float unscaledDeltaTime);
    void RemoveKilledTweens();
    void RemoveActiveTween(TweenCase& tween);
    void ReorganizeUpdateActiveTweens();

    std::vector<TweenHandle> tweens;
    std::vector<TweenCase*> killingTweens;
    std::vector<TweenHandle> unloadedTweens;  // kept to the end of a pass, as one of them may be running
    int tweensCount = 0;
    int reorganizeFromID = -1;   // the lowest gap
    int maxActiveLookupID = -1;  // the highest slot that may hold a case
};

}  // namespace Corvane
