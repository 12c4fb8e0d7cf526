/*
 * Fires from the left or right gun as the clip's events call for it, each with its own muzzle,
 * particles and the shared shot sound.
 */
#include "enemies/kinds/cowboy_enemy_behavior.h"

#include "engine/particles/particle_system.h"
#include "platform/audio/audio_controller.h"

namespace Corvane::Brakkan {

void CowboyEnemyBehavior::OnAnimatorCallback(EnemyCallbackType callbackType) {
    ShootingEnemyBehavior::OnAnimatorCallback(callbackType);
    if (callbackType == EnemyCallbackType::LeftHit) Shoot(*leftShootPoint, *leftGunFireParticle);
    if (callbackType == EnemyCallbackType::RightHit) Shoot(*rightShootPoint, *rightGunFireParticle);
}

void CowboyEnemyBehavior::Shoot(const Transform& shootPoint, ParticleSystem& fireParticle) const {
    // The direction is taken from the muzzle that fires, so shots from both hands meet at the
    // target instead of flying side by side.
    FireBullet(shootPoint, TargetPosition() - shootPoint.Position());
    fireParticle.Play();
    AudioController::PlaySound(AudioController::GetAudioClips().enemyShot);
}

}  // namespace Corvane::Brakkan
