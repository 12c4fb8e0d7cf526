/*
 * Fires a volley of shells from the pool, each with its own speed but the same target, and then
 * adds one shake and one sound for the whole volley.
 */
#include "player/guns/lava_gun_behavior.h"

#include "platform/audio/audio_controller.h"
#include "player/body/base_character_graphics.h"
#include "player/bullets/lava_bullet_behavior.h"
#include "player/character_behaviour.h"
#include "player/common/camera_shake.h"
#include "player/weapons/weapon_data.h"

namespace Corvane::Brakkan {

void LavaGunBehavior::Init(CharacterBehaviour& character, WeaponData& weaponData) {
    RepeatingGunBehavior::Init(character, weaponData);
    // The radius is read once, so a later change of the detector reaches the shells only after
    // another Init.
    shootingRadius = character.GetEnemyDetector()->DetectorRadius();
}

Transform* LavaGunBehavior::HolderOn(const BaseCharacterGraphics& graphics) const {
    return graphics.rocketHolderTransform;
}

void LavaGunBehavior::Fire() {
    // With a delay of 1 second the kick takes 0.1 and the return 0.15, so the part is home well
    // before the next shot.
    PlayRecoil(*graphicsTransform, 0.15f, attackDelay * 0.1f, attackDelay * 0.15f);

    const int shells = Upgrade().bulletsPerShot.Random();
    for (int count = 0; count < shells; ++count) {
        auto& shell = *SpawnBullet(shootPoint->Rotation()).GetComponent<LavaBulletBehavior>();
        // The shell receives the whole damage range and the character, where Shoot passes on one
        // number, already rolled and multiplied.
        shell.Init(damage, bulletSpeed.Random(), characterBehaviour->ClosestEnemyBehaviour(),
                   PlayerBulletBehavior::kNoTimer, false, shootingRadius, *characterBehaviour, bulletHeight,
                   explosionRadius);
    }

    ShakeCamera(kShotShake);
    AudioController::PlaySound(AudioController::GetAudioClips().shotLavagun, 0.8f);
}

}  // namespace Corvane::Brakkan
