#pragma once

#include "core/values/simple_callbacks.h"

namespace Corvane {

// One state of a machine.
class IStateBehavior : public Referable {
public:
    virtual ~IStateBehavior() = default;

    virtual void OnUpdate() = 0;
    virtual void OnEnd() = 0;
    virtual void OnStart() = 0;
    virtual void SubscribeOnFinish(SimpleCallback callback) = 0;
    virtual void UnsubscribeFromFinish(const SimpleCallback& callback) = 0;
};

// A state that drives a target, such as an enemy.
template <class T>
class StateBehavior : public IStateBehavior {
public:
    explicit StateBehavior(T& driven) : target(driven) {}

    void OnUpdate() override {}
    void OnEnd() override {}
    void OnStart() override {}
    void SubscribeOnFinish(SimpleCallback callback) override { OnFinished.Add(std::move(callback)); }
    void UnsubscribeFromFinish(const SimpleCallback& callback) override { OnFinished.Remove(callback); }

    T& Target() const { return *target; }
    Vector3 Position() const { return target->GetTransform().Position(); }

protected:
    // Tells the machine that the state's work is done.
    void InvokeOnFinished() { OnFinished(); }

private:
    Ref<T> target;
    Event<> OnFinished;
};

}  // namespace Corvane
