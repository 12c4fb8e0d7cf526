/*
 * Turns the clip's callbacks into a throw: Attack() only raises the shooting flag, Hit launches
 * the grenade and HitFinish ends the attack. The grenade in the hand is hidden at the launch and
 * comes back at HitFinish.
 */
#include "enemies/kinds/grenader_enemy_behavior.h"

#include "enemies/projectiles/grenade_behavior.h"
#include "engine/animation/animator.h"

namespace Corvane::Brakkan {

void GrenaderEnemyBehavior::OnCreate() {
    BaseEnemyBehavior::OnCreate();
    SetCanMove(true);
}

void GrenaderEnemyBehavior::Attack() {
    animatorRef->SetBool(ANIMATOR_SHOOTING_HASH, true);
}

void GrenaderEnemyBehavior::OnAnimatorCallback(EnemyCallbackType callbackType) {
    if (callbackType == EnemyCallbackType::Hit) {
        ThrowGrenade();
    } else if (callbackType == EnemyCallbackType::HitFinish) {
        // The flag is a bool and not a trigger, so it stays raised until it is lowered here.
        animatorRef->SetBool(ANIMATOR_SHOOTING_HASH, false);
        InvokeOnAttackFinished();
        grenadeObject->SetActive(true);
    }
}

void GrenaderEnemyBehavior::ThrowGrenade() {
    const Object& grenade = (tier == EnemyTier::Elite ? eliteGrenadePrefab : grenadePrefab).Instantiate();
    grenade.GetComponent<GrenadeBehavior>()->Throw(grenadeStartPosition->Position(), TargetPosition(),
                                                   static_cast<float>(GetCurrentDamage()));
    grenadeObject->SetActive(false);
}

}  // namespace Corvane::Brakkan
