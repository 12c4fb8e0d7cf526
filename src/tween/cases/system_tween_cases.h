#pragma once

#include "tween/tween_handle.h"

class AsyncOperation;

// Cases without a target. Tween makes most of them.
namespace Corvane::SystemTweenCases {

// A case that no destroyed object can end, and that does nothing unless a kind says so. As it is, it is a delay.
class Default : public TweenCase {
public:
    bool Validate() override { return true; }
    void Invoke(float /*deltaTime*/) override {}
    void DefaultComplete() override {}
};

// Completes once a scene has finished loading in the background.
class AsyncOperationTweenCase : public Default {
public:
    explicit AsyncOperationTweenCase(std::shared_ptr<AsyncOperation> operation);

    float Progress() const;
    bool IsOperationDone() const;

    void Invoke(float deltaTime) override;

private:
    std::shared_ptr<AsyncOperation> asyncOperation;
};

TweenHandle OnCompleted(std::shared_ptr<AsyncOperation> asyncOperation, SimpleCallback onCompleted);

}  // namespace Corvane::SystemTweenCases
