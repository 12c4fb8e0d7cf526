/*
 * Times the sniper's aim as two delayed calls in a row: the first turns the laser red and starts
 * the second, which finishes the state and lets the machine go on to Attacking.
 */
#include "enemies/kinds/sniper_state_machine.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_time.h"
#include "tween/tween.h"

namespace Corvane::Enemy::Sniper {
namespace {

constexpr float kAimSharpness = 5.0f;
constexpr float kRaiseDuration = 0.25f;  // seconds until the rifle is level

}  // namespace

void SniperAimState::OnStart() {
    isYellow = true;
    Target().EnableLaser();
    Target().GetAnimator().SetBool(AimAndAttackState::ANIMATOR_AIM_HASH, true);
    startAimingTime = Time::Now();
    delayedCase = Tween::DelayedCall(Target().yellowAimingDuration, {this, &SniperAimState::TurnRed});
}

void SniperAimState::TurnRed() {
    isYellow = false;
    Target().MakeLaserRed();
    // The same handle is used again, as the yellow call is over by now, so OnEnd() has a single
    // call to cancel.
    delayedCase = Tween::DelayedCall(Target().redAimingDuration, {this, [this] { InvokeOnFinished(); }});
}

void SniperAimState::OnUpdate() {
    if (isYellow || !Target().isRedStatic) Target().TurnTowardsTarget(kAimSharpness);
    // Until then the laser keeps the zero scale that EnableLaser() gave it.
    if (Time::Now() - startAimingTime >= kRaiseDuration) Target().AimLaser();
}

void SniperAimState::OnEnd() {
    // If the state is left early, the pending call would still act on it.
    KillActive(delayedCase);
    Target().DisableLaser();
    Target().GetAnimator().SetBool(AimAndAttackState::ANIMATOR_AIM_HASH, false);
}

void SniperStateMachine::AddOtherStates() {
    SkirmisherStateMachine::AddOtherStates();
    const auto fire = [] { return Next(State::Attacking); };
    Add<SniperAimState>(State::Aiming, fire, StateTransitionType::OnFinish);
}

}  // namespace Corvane::Enemy::Sniper
