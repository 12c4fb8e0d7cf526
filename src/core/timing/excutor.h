#pragma once

#include "core/singletons/scene_singletons.h"

namespace Halvek {

// Runs tasks and routines on the main thread, in the next frame. Any thread may schedule once the instance exists; the
// first use creates it and so has to be on the main thread.
class Excutor : public SingletonFreeAlive<Excutor> {
public:
    // The delay is in seconds.
    static void Schedule(Callback<> task, float delayTime = 0.0f, bool ignoreTimeScale = false);
    static void Schedule(Routine routine);

    template <class T>
    static void Schedule(Callback<T> task, std::type_identity_t<T> value, float delayTime = 0.0f,
                         bool ignoreTimeScale = false) {
        Schedule(Unowned([task = std::move(task), value = std::move(value)] { task(value); }), delayTime,
                 ignoreTimeScale);
    }

    // Tasks that a task schedules run in the same pass. One that throws leaves the rest for the next frame.
    void OnFrame() override;
    void OnDestroy() override;

protected:
    void OnAwake() override;
};

}  // namespace Halvek
