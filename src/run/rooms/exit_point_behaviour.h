#pragma once

#include "engine/scene/component.h"

class Animator;

namespace Corvane::LevelSystem {

// A way out of a room. It registers with the active room when it appears, and notices the player in its trigger once
// it has been activated.
class ExitPointBehaviour : public Component {
public:
    bool IsExitActivated() const { return isExitActivated; }

    virtual void Init() = 0;
    virtual void OnExitActivated() = 0;
    virtual void OnPlayerEnteredExit() = 0;
    virtual void Unload() = 0;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

protected:
    bool isExitActivated = false;
};

// A gate whose doors swing open.
class GateExitPointBehaviour : public ExitPointBehaviour {
public:
    Ref<Animator> gatesAnimator;

    void Init() override;
    void OnExitActivated() override;
    void OnPlayerEnteredExit() override;
    void Unload() override {}
};

}  // namespace Corvane::LevelSystem
