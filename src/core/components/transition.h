#pragma once

#include "core/singletons/scene_singletons.h"
#include "engine/scene/color.h"

class Image;

namespace Halvek {

// Fades a cover in over the screen, lets the caller change what is behind it, and fades the cover out again. Its
// object is inactive between transitions.
class Transition : public SingletonResourcesPrefabAlive<Transition> {
public:
    enum class TransitionType { Transition, Enter, Exit };

    Color maskColor = kBlack;
    float fadeDuration = 0.3f;  // seconds, each way
    Ref<Image> background;      // left empty, it is the image on the same object

    // The first callback runs when the screen is covered, the second when it is clear again. The delays come before the
    // two fades and are in real seconds. Ignored while a transition runs.
    void StartTransition(Callback<> transitionEnterCallback, Callback<> transitionExitCallback = {},
                         float enterDelayTime = 0.0f, float exitDelayTime = 0.0f);

protected:
    void OnAwake() override;

private:
    void RunPhase(TransitionType type, float delay, Callback<> completed);
    void Fade(TransitionType type, Callback<> completed);

    bool transitionRunning = false;
};

class VeskBehaviorExtension {
public:
    static void DoTransition(const Component& host, Callback<> enter, Callback<> exit = {}, float enterDelay = 0.0f,
                             float exitDelay = 0.0f);
};

}  // namespace Halvek
