/*
 * Runs a charge cycle that GunUpdate advances once a call: idle, charging, then charged until a
 * shot or the loss of the enemy returns it to idle. Two flags hold the stage, and both stay set
 * while charged; fullChargeTime decides between Charge and HoldCharge. Each way back to idle goes
 * through CancelCharge, so the flags and the effects are cleared together.
 */
#include "player/guns/tesla_gun_behavior.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/game_time.h"
#include "platform/audio/audio_controller.h"
#include "platform/controls/attack_button_behavior.h"
#include "player/body/base_character_graphics.h"
#include "player/bullets/tesla_bullet_behavior.h"
#include "player/character_behaviour.h"
#include "player/common/camera_shake.h"
#include "player/weapons/weapon_data.h"

namespace Corvane::Brakkan {

namespace {

constexpr float kChargeGlowTime = 0.5f;  // seconds before the full charge
constexpr float kBoltLifetime = 5.0f;    // seconds

}  // namespace

void TeslaGunBehavior::GunUpdate() {
    // Read before the flags change below. After a shot or a cancelled charge, the button therefore
    // fills up again on the next call, not in this one.
    const bool isIdle = !isCharging && !isCharged;
    if (isIdle) AttackButtonBehavior::SetReloadFill(1.0f);

    if (!characterBehaviour->IsCloseEnemyFound()) {
        if (!isIdle) CancelCharge();
        return;
    }

    if (isIdle) StartCharge();
    if (fullChargeTime >= Time::Now()) {
        Charge();
    } else {
        HoldCharge();
    }
}

Transform* TeslaGunBehavior::HolderOn(const BaseCharacterGraphics& graphics) const {
    return graphics.teslaHolderTransform;
}

bool TeslaGunBehavior::IsEnemyVisible() const {
    return characterBehaviour->IsCloseEnemyFound() && LookAtEnemy() == Sight::Clear;
}

void TeslaGunBehavior::StartCharge() {
    isCharging = true;
    isChargeParticleActivated = false;
    startChartgeTime = Time::Now();
    fullChargeTime = startChartgeTime + chargeDuration;
}

void TeslaGunBehavior::Charge() {
    // The bounds are reversed, so the fill runs from 1 down to 0: with a chargeDuration of 1
    // second it is 0.75 after 0.25 seconds.
    AttackButtonBehavior::SetReloadFill(InverseLerp(fullChargeTime, startChartgeTime, Time::Now()));

    // The flag makes Play run once per charge. A charge of 1 second glows from its middle, and one
    // shorter than 0.5 seconds from its first step.
    if (!isChargeParticleActivated && fullChargeTime - Time::Now() <= kChargeGlowTime) {
        isChargeParticleActivated = true;
        shootParticleSystem->Play();
    }

    if (IsEnemyVisible()) {
        characterBehaviour->SetTargetActive();
    } else {
        characterBehaviour->SetTargetUnreachable();
    }
}

void TeslaGunBehavior::HoldCharge() {
    if (!isCharged) {
        AttackButtonBehavior::SetReloadFill(0.0f);
        isCharged = true;
        lightningLoopParticle->SetActive(true);
    }

    if (IsEnemyVisible() && characterBehaviour->IsAttackingAllowed()) {
        Fire();
    } else {
        characterBehaviour->SetTargetUnreachable();
    }
}

void TeslaGunBehavior::Fire() {
    characterBehaviour->SetTargetActive();
    PlayRecoil(GetTransform(), 0.15f, chargeDuration * 0.3f, chargeDuration * 0.6f);

    const int bolts = Upgrade().bulletsPerShot.Random();
    for (int count = 0; count < bolts; ++count) {
        // The reference cast throws std::bad_cast for another type, so this gun's bullets have to
        // be TeslaBulletBehavior.
        auto& bolt = dynamic_cast<TeslaBulletBehavior&>(Shoot(0.0f, kBoltLifetime, false));
        bolt.SetTargetsHitGoal(targetsHitGoal.Random());
    }

    characterBehaviour->OnGunShooted();
    ShakeCamera(kShotShake);
    CancelCharge();
    AudioController::PlaySound(AudioController::GetAudioClips().shotTesla, 0.8f);
}

void TeslaGunBehavior::CancelCharge() {
    isCharging = false;
    isCharged = false;
    isChargeParticleActivated = false;
    lightningLoopParticle->SetActive(false);
    shootParticleSystem->Stop();
}

}  // namespace Corvane::Brakkan
