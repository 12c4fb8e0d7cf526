#pragma once

#include "engine/scene/component.h"
#include "tween/tween_case_collection.h"

namespace Corvane {

class TweensHolder;

using TweenFloatCallback = Callback<float>;
using TweenColorCallback = Callback<Color>;
using TweenConditionCallback = Callback<TweenCase&>;

// The game's tween engine: one component that outlives the scenes and advances every started case. The cases that
// animate something are made by the functions in tween/cases/; those that only call back are made here.
class Tween : public Component {
public:
    // The counts are each loop's first number of slots.
    void Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool systemLogs = false);

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    // With no delay it calls back at once and gives an empty handle.
    static TweenHandle DelayedCall(float delay, SimpleCallback callback, bool unscaledTime = false,
                                   UpdateMethod tweenType = UpdateMethod::Frame);
    static TweenHandle DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback,
                               float delay = 0.0f, bool unscaledTime = false,
                               UpdateMethod tweenType = UpdateMethod::Frame);
    static TweenHandle DoColor(Color startValue, Color resultValue, float time, TweenColorCallback callback,
                               bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Frame);
    // Calls back at every step until the callback completes the case that it is handed, or its owner is gone.
    static TweenHandle DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime = false,
                                          UpdateMethod tweenType = UpdateMethod::Frame);
    // Lets `framesOffset` passes go by and calls back in the next. A pass that is still due in this frame counts.
    static TweenHandle NextFrame(SimpleCallback callback, int framesOffset = 1, bool unscaledTime = false,
                                 UpdateMethod updateMethod = UpdateMethod::Frame);

    // Every case that is started between these two joins the collection.
    static TweenCaseCollection BeginTweenCaseCollection();
    static void EndTweenCaseCollection();

    // Runs a routine that goes on across scene changes. Before Init it does nothing.
    static RoutineHandle InvokeCoroutine(Routine routine);
    static void StopCustomCoroutine(RoutineHandle handle);

    static void Pause(UpdateMethod method);
    static void Resume(UpdateMethod method);
    static void Remove(UpdateMethod method);
    static void PauseAll();
    static void ResumeAll();
    static void RemoveAll();

    static void DestroyObject();
    static void UnloadStatic();

    // For TweenCase, which callers go through.
    static void AddTween(const TweenHandle& tween);
    static void MarkForKilling(TweenCase& tween);

    static const TweensHolder& Tweens(UpdateMethod method);

private:
    static inline Ref<Tween> instance;
};

}  // namespace Corvane
