/*
 * Runs a screen cover through two fades chained by callbacks. StartTransition builds the chain
 * from its end: covered starts the exit phase and hands it cleared, which switches the object off.
 * The transitionRunning flag guards the whole chain, from the first delay to the last callback.
 */
#include "core/components/transition.h"

#include "engine/canvas/graphics/image.h"
#include "engine/motion/motion.h"

namespace Halvek {

void Transition::OnAwake() {
    if (!background) background = GetComponent<Image>();
    if (!background) return Logs::LogError("Transition is Initialized but background image is NULL!");
    background->SetColor(maskColor);
}

void Transition::StartTransition(Callback<> transitionEnterCallback, Callback<> transitionExitCallback,
                                 float enterDelayTime, float exitDelayTime) {
    if (transitionRunning || !background) return;
    SetActive(true);
    background->SetActive(true);

    const Callback<> cleared(this, [this, exit = std::move(transitionExitCallback)] {
        // The flag is still set while the exit callback runs, so a transition started from inside
        // it is ignored.
        exit();
        transitionRunning = false;
        SetActive(false);
    });
    const Callback<> covered(this, [this, enter = std::move(transitionEnterCallback), exitDelayTime, cleared] {
        // The cover is opaque here, and it stays so during the exit delay, because Fade is what
        // starts to lower it.
        enter();
        RunPhase(TransitionType::Exit, exitDelayTime, cleared);
    });
    RunPhase(TransitionType::Enter, enterDelayTime, covered);
}

void Transition::RunPhase(TransitionType type, float delay, Callback<> completed) {
    transitionRunning = true;
    if (delay <= 0.0f) return Fade(type, std::move(completed));
    Motion::After(delay, {this, [this, type, completed] { Fade(type, completed); }}).SetRealTime();
}

void Transition::Fade(TransitionType type, Callback<> completed) {
    const float alpha = type == TransitionType::Enter ? 1.0f : 0.0f;
    // The fade starts from the opposite end: Enter goes from 0 to 1, Exit from 1 to 0.
    background->SetAlpha(1.0f - alpha);
    Motion::Fade(Ref<Graphic>(background), alpha, fadeDuration)
        .SetEase(MotionEase::InOutQuad)
        .OnComplete(std::move(completed));
}

void VeskBehaviorExtension::DoTransition(const Component& /*host*/, Callback<> enter, Callback<> exit, float enterDelay,
                                         float exitDelay) {
    // Without an instance nothing happens and neither callback runs, so a caller must not rely on
    // them to carry on.
    if (Transition* transition = Transition::Instance()) {
        transition->StartTransition(std::move(enter), std::move(exit), enterDelay, exitDelay);
    }
}

}  // namespace Halvek
