/*
 * Runs the firing cycle: each GunUpdate shows the reload, aims, and fires once the delay has
 * passed, the character may attack and the enemy is in clear sight.
 */
#include "player/guns/repeating_gun_behavior.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/game_time.h"
#include "platform/controls/attack_button_behavior.h"
#include "player/character_behaviour.h"
#include "player/weapons/weapon_data.h"

namespace Corvane::Brakkan {

void RepeatingGunBehavior::GunUpdate() {
    if (ShowsReload()) AttackButtonBehavior::SetReloadFill(ReloadLeft());
    if (!characterBehaviour->IsCloseEnemyFound()) return;

    OnAiming();
    if (Time::Now() <= nextShootTime || !characterBehaviour->IsAttackingAllowed()) return;
    AttackButtonBehavior::SetReloadFill(0.0f);

    const Sight sight = LookAtEnemy();
    // Only a blocked line marks the target as unreachable. Neither failure starts the delay, so
    // the next step tries again.
    if (sight == Sight::Blocked) characterBehaviour->SetTargetUnreachable();
    if (sight != Sight::Clear) return;

    lastShootTime = Time::Now();
    nextShootTime = lastShootTime + attackDelay;
    characterBehaviour->SetTargetActive();
    shootParticleSystem->Play();
    Fire();
    characterBehaviour->OnGunShooted();
}

void RepeatingGunBehavior::RecalculateDamage() {
    BaseGunBehavior::RecalculateDamage();
    // A rate of 4 gives 0.25 seconds between shots.
    attackDelay = 1.0f / Upgrade().fireRate;
}

// Falls from 1 to 0: after a shot at 10.0 with a delay of 0.5, the time 10.1 gives 0.8.
float RepeatingGunBehavior::ReloadLeft() const {
    // Before the first shot the two times are equal, which reads as loaded.
    return InverseLerp(nextShootTime, lastShootTime, Time::Now());
}

}  // namespace Corvane::Brakkan
