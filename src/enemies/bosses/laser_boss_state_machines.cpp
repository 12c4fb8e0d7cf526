/*
 * Builds the round of moving, aiming and shooting that both laser bosses share. They differ in
 * their states for moving and aiming, and in whether an invisible player holds up the round.
 */
#include "enemies/bosses/laser_boss_state_machines.h"

#include "player/abilities/ability_flags.h"

namespace Corvane::Enemy {

template <class ChangingPositionState, class AimState>
void LaserBossStateMachine::AddStates() {
    using enum LaserBossStates;
    enemy = GetComponent<Brakkan::LaserBossBehavior>();
    changePosState = AddState<ChangingPositionState>(ChangingPosition, Then(Aiming), *enemy);
    aimState = AddState<AimState>(Aiming, Then(Shooting), *enemy);
    attackState = AddState<LaserBossAttackState>(Shooting, Then(ChangingPosition), *enemy);
}

// MayGoOn is asked when a state finishes, not when the table is built. An empty answer keeps the
// machine where it is. `next` is captured by value because the condition outlives this call.
LaserBossStateMachine::Transitions LaserBossStateMachine::Then(LaserBossStates next) {
    return {{[this, next] { return MayGoOn() ? std::optional(next) : std::nullopt; }, StateTransitionType::OnFinish}};
}

void BossSniper::BossSniperStateMachine::OnCreate() {
    AddStates<BossSniperChangingPositionState, BossSniperAimState>();
}

bool BossSniper::BossSniperStateMachine::MayGoOn() const {
    return !AbilityFlags::IsInvisible;
}

void BossShotguner::BossShotgunerStateMachine::OnCreate() {
    AddStates<BossShotgunerChangingPositionState, BossShotgunerAimState>();
}

}  // namespace Corvane::Enemy
