/*
 * Turns each state of the bomber into a call on the boss when it starts. Entering finishes on the
 * boss's OnEntered event, attacks on a cooldown, and idling and chasing never finish by
 * themselves.
 */
#include "enemies/bosses/boss_states.h"

#include "engine/scene/game_time.h"
#include "player/character_behaviour.h"

namespace Corvane::Enemy::Boss {

bool BossState::HasEnded(float endTime) {
    return Time::Now() > endTime && !Brakkan::CharacterBehaviour::IsDead();
}

void EnteringState::OnStart() {
    boss->OnEntered.Add({this, [this] { InvokeOnFinished(); }});
}

void EnteringState::OnEnd() {
    // Without this, a second entrance would add a second listener.
    boss->OnEntered.RemoveAll(this);
}

void IdleState::OnStart() {
    boss->Idle();
}

void ChasingState::OnStart() {
    boss->ChasePlayer();
}

void KikkingState::OnStart() {
    boss->PerformKick();
    // Counted from the start of the kick, so its clip uses up part of the cooldown.
    kickEndTime = Time::Now() + boss->HitCooldown();
}

void KikkingState::OnUpdate() {
    if (HasEnded(kickEndTime)) InvokeOnFinished();
}

void ShootingState::OnStart() {
    boss->PerformHit();
    shootingEndTime = Time::Now() + boss->HitCooldown();
}

void ShootingState::OnUpdate() {
    if (HasEnded(shootingEndTime)) InvokeOnFinished();
}

}  // namespace Corvane::Enemy::Boss
