#pragma once

#include "core/timing/countdowner.h"
#include "engine/scene/component.h"

// Removes its object when its time is up.
class AutoDestroy : public Component {
public:
    enum class HideType { Destroy, Disable, Pool };  // the pool is the studio's

    HideType hideType = HideType::Destroy;
    float timeLife = 0.0f;  // seconds
    // Without it the countdown waits for StartAutoDestroy, or for the object's second life.
    bool activeOnEnable = false;

    void StartAutoDestroy(float seconds, HideType type);

    void OnEnable() override;
    void OnDisable() override { countdowner.StartCountdown(timeLife); }
    void OnFrame() override;

private:
    Halvek::Countdowner countdowner;
};

// Destroys its object once the particle system on it has run and its last particle has died.
class AutoDestroyPS : public Component {
public:
    void OnCreate() override;
};
