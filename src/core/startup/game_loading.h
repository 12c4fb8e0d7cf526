#pragma once

#include <memory>
#include <string>

#include "core/startup/loading_task.h"
#include "core/values/simple_callbacks.h"

namespace Corvane {

// The sequence behind the loading screen. It runs the queued tasks one after another, loads the scene that follows
// the start-up scene, and keeps the screen up for a minimum time and, in manual mode, until that scene is ready.
class GameLoading {
public:
    using LoadingCallback = Callback<float, const std::string&>;

    static constexpr float MINIMUM_LOADING_TIME = 2.0f;  // real seconds from the start of the sequence

    static inline Event<float, const std::string&> OnLoading;  // the progress, and the text to show
    static inline Event<> OnLoadingFinished;

    // A task added while others are being waited for still runs, in its turn.
    static void AddTask(std::shared_ptr<LoadingTask> task);
    static void SetLoadingMessage(const std::string& message);

    static void LoadGameScene(SimpleCallback onSceneLoaded = {});
    // Only the tasks.
    static void SimpleLoad(SimpleCallback onSceneLoaded = {});

    // From now on the screen stays until MarkAsReadyToHide.
    static void EnableManualControlMode();
    static void MarkAsReadyToHide();
};

}  // namespace Corvane
