/*
 * Draws a sniper's laser and fires its bullet. The laser methods only change what is seen, and the
 * aiming state decides when to call them; the shot itself waits for the clip's Hit. Beam and
 * bullet both start at weaponExit and follow the body's forward axis, though the bullet stays
 * level.
 */
#include "enemies/kinds/sniper_enemy_behavior.h"

#include "enemies/states/abstract_state_machine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "platform/audio/audio_controller.h"
#include "player/common/physics_helper.h"

namespace Corvane::Brakkan {
namespace {

constexpr float kLaserLength = 150.0f;
constexpr float kLaserThickness = 0.05f;
constexpr float kBarrelLength = 2.0f;  // the ray starts this far back, as the muzzle may be inside an obstacle

}  // namespace

void SniperEnemyBehavior::OnCreate() {
    ShootingEnemyBehavior::OnCreate();
    DisableLaser();
}

void SniperEnemyBehavior::OnDestroy() {
    ShootingEnemyBehavior::OnDestroy();
    StateMachine().StopMachine();
}

void SniperEnemyBehavior::EnableLaser() {
    // Until it is first aimed, it would lie where it was last.
    laserTransform->SetLocalScale(0.0f);
    laserTransform->SetActive(true);
    // The last aim may have left it red.
    laserRenderer->Properties().SetColor(ShaderProperty::kBaseColor, alertColor);
}

void SniperEnemyBehavior::MakeLaserRed() {
    laserRenderer->Properties().SetColor(ShaderProperty::kBaseColor, redColor);
}

void SniperEnemyBehavior::DisableLaser() {
    laserTransform->SetActive(false);
}

void SniperEnemyBehavior::AimLaser() {
    const Vector3 forward = GetTransform().Forward();
    const Vector3 exit = weaponExit->Position();
    // The 2 units behind the muzzle are part of the ray's 150, so it finds obstacles up to 148
    // units ahead of the muzzle. With no hit the beam is drawn 150 long.
    const std::optional<RaycastHit> hit = Physics::Raycast(exit - forward * kBarrelLength, forward, kLaserLength,
                                                           LayerMask::Only(PhysicsHelper::LAYER_OBSTACLE));
    const Vector3 end = hit ? hit->point : exit + forward * kLaserLength;

    // The beam grows from its middle, so it sits halfway between its ends. Being 1 unit long, it
    // takes the distance as its z scale: 10 units apart gives 10.
    laserTransform->SetPosition((exit + end) * 0.5f);
    laserTransform->SetLocalScale({kLaserThickness, kLaserThickness, Distance(exit, end)});
}

void SniperEnemyBehavior::OnAnimatorCallback(EnemyCallbackType callbackType) {
    ShootingEnemyBehavior::OnAnimatorCallback(callbackType);
    if (callbackType != EnemyCallbackType::Hit) return;
    FireBullet(*weaponExit, GetTransform().Forward());
    gunFireParticle->Play();
    AudioController::PlaySound(AudioController::GetAudioClips().enemySniperShoot);
}

}  // namespace Corvane::Brakkan
