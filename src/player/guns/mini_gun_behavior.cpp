/*
 * Supplies the rapid-fire parts of the repeating gun's cycle: a barrel that turns while aiming,
 * and volleys spread over several stream angles.
 */
#include "player/guns/mini_gun_behavior.h"

#include "core/utilities/core_extensions.h"
#include "platform/audio/audio_controller.h"
#include "player/body/base_character_graphics.h"
#include "player/weapons/weapon_data.h"

namespace Corvane::Brakkan {

namespace {

constexpr float kShortestShownReload = 0.2f;  // seconds; a faster ring would only flicker

}  // namespace

void MiniGunBehavior::RecalculateDamage() {
    RepeatingGunBehavior::RecalculateDamage();
    spread = Upgrade().spread;
}

Transform* MiniGunBehavior::HolderOn(const BaseCharacterGraphics& graphics) const {
    return graphics.minigunHolderTransform;
}

Vector3 MiniGunBehavior::AimForward() const {
    // Without the height, a tilt of the gun does not count towards the aiming angle.
    return SetY(GetTransform().Forward(), 0.0f);
}

bool MiniGunBehavior::ShowsReload() const {
    // A rate of 4 shots per second gives 0.25 seconds and shows the ring; a rate of 10 gives 0.1
    // and does not.
    return attackDelay > kShortestShownReload;
}

void MiniGunBehavior::OnAiming() {
    barrelTransform->Rotate(kForward * fireRotationSpeed);
}

void MiniGunBehavior::Fire() {
    // Kick and return take 0.9 of the delay together, which ends them before the next shot.
    PlayRecoil(GetTransform(), 0.0825f, attackDelay * 0.3f, attackDelay * 0.6f);

    if (bulletStreamAngles.empty()) bulletStreamAngles = {0.0f};
    const int volleys = Upgrade().bulletsPerShot.Random();
    for (int volley = 0; volley < volleys; ++volley) {
        for (const float streamAngle : bulletStreamAngles) {
            // Two volleys over three angles make six bullets, each with its own random deviation.
            Shoot(streamAngle + Random::Range(-spread, spread), bulletDisableTime, true);
        }
    }

    AudioController::PlaySound(AudioController::GetAudioClips().shotMinigun);
}

}  // namespace Corvane::Brakkan
