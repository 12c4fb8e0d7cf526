/*
 * Fires a random number of pellets at the clip's Hit and leaves the end of the attack to the base
 * class.
 */
#include "enemies/kinds/shotguner_enemy_behavior.h"

#include "engine/particles/particle_system.h"
#include "platform/audio/audio_controller.h"

namespace Corvane::Brakkan {

void ShotgunerEnemyBehavior::OnAnimatorCallback(EnemyCallbackType callbackType) {
    ShootingEnemyBehavior::OnAnimatorCallback(callbackType);
    if (callbackType == EnemyCallbackType::Hit) {
        // Aimed from the muzzle and not along the body, which may not have turned fully yet.
        FirePellets(*shootPoint, TargetPosition() - shootPoint->Position(), bulletsCount.Random(), spreadAngle);
        shootParticle->Play();
        AudioController::PlaySound(AudioController::GetAudioClips().shotShotgun);
    } else if (callbackType == EnemyCallbackType::ReloadFinished) {
        reloadParticle->Play();
    }
}

}  // namespace Corvane::Brakkan
