/*
 * Fires one shot at a time: a random number of pellets from the current upgrade, thrown within a
 * spread that RecalculateDamage copies from that upgrade.
 */
#include "player/guns/shotgun_behavior.h"

#include "engine/scene/random.h"
#include "platform/audio/audio_controller.h"
#include "player/body/base_character_graphics.h"
#include "player/common/camera_shake.h"
#include "player/weapons/weapon_data.h"

namespace Corvane::Brakkan {

void ShotgunBehavior::RecalculateDamage() {
    RepeatingGunBehavior::RecalculateDamage();
    bulletSpreadAngle = Upgrade().spread;
}

Transform* ShotgunBehavior::HolderOn(const BaseCharacterGraphics& graphics) const {
    return graphics.shootGunHolderTransform;
}

void ShotgunBehavior::Fire() {
    PlayRecoil(GetTransform(), 0.15f, 0.1f, 0.15f);

    const int pellets = Upgrade().bulletsPerShot.Random();
    for (int pellet = 0; pellet < pellets; ++pellet) {
        // The spread is the whole fan, so half of it goes to each side: 30 degrees gives a yaw
        // from -15 to 15.
        const float yaw = pellet == 0 ? 0.0f : Random::Range(-0.5f, 0.5f) * bulletSpreadAngle;
        Shoot(yaw, bulletDisableTime, true);
    }

    ShakeCamera(kShotShake);
    AudioController::PlaySound(AudioController::GetAudioClips().shotShotgun);
}

}  // namespace Corvane::Brakkan
