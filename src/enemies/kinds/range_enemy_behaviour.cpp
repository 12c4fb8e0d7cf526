/*
 * Fires one bullet at each Hit and passes ReloadFinished on, while the base class ends the attack
 * at HitFinish.
 */
#include "enemies/kinds/range_enemy_behaviour.h"

#include "engine/particles/particle_system.h"
#include "platform/audio/audio_controller.h"

namespace Corvane::Brakkan {

void RangeEnemyBehaviour::OnAnimatorCallback(EnemyCallbackType callbackType) {
    ShootingEnemyBehavior::OnAnimatorCallback(callbackType);
    if (callbackType == EnemyCallbackType::Hit) {
        // The direction is the body's, so the pose of the gun only moves the starting point.
        FireBullet(*shootPointTransform, GetTransform().Forward());
        gunFireParticle->Play();
        AudioController::PlaySound(AudioController::GetAudioClips().enemyShot);
    } else if (callbackType == EnemyCallbackType::ReloadFinished) {
        InvokeOnReloadFinished();
    }
}

}  // namespace Corvane::Brakkan
