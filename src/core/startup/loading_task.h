#pragma once

#include "engine/scene/event.h"

namespace Corvane {

// A piece of work that the loading screen waits for before the first scene, such as asking for consent.
class LoadingTask : public Referable {
public:
    enum class CompleteStatus { Skipped, Completed, Failed };

    Event<CompleteStatus> OnTaskCompleted;

    virtual ~LoadingTask() = default;

    bool IsActive() const { return isActive; }
    bool IsFinished() const { return isFinished; }
    CompleteStatus Status() const { return status; }

    // Starts the work. A task that throws has failed.
    void Activate();
    // Only the first call counts.
    void CompleteTask(CompleteStatus result);

protected:
    virtual void OnTaskActivated() = 0;

private:
    bool isActive = false;
    bool isFinished = false;
    CompleteStatus status = CompleteStatus::Skipped;
};

}  // namespace Corvane
