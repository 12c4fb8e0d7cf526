#include "core/startup/loading_task.h"

#include "engine/scene/errors.h"
#include "engine/scene/log.h"

namespace Corvane {

void LoadingTask::Activate() {
    isActive = true;
    try {
        OnTaskActivated();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning("[Loading]: A loading task failed: {0}", error.what());
        CompleteTask(CompleteStatus::Failed);
    }
}

void LoadingTask::CompleteTask(CompleteStatus result) {
    if (isFinished) return;
    status = result;
    isFinished = true;
    OnTaskCompleted(result);
}

}  // namespace Corvane
