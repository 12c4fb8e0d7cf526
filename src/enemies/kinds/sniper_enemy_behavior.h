#pragma once

#include "enemies/kinds/shooting_enemy_behavior.h"

class Renderer;

namespace Corvane::Brakkan {

// Announces its shot with a laser, which turns from yellow to red before it fires.
class SniperEnemyBehavior : public ShootingEnemyBehavior {
public:
    Ref<Transform> weaponExit;
    Ref<ParticleSystem> gunFireParticle;
    Ref<Transform> laserTransform;  // a child that faces forward, with a beam 1 unit long
    Ref<Renderer> laserRenderer;
    Color alertColor;
    Color redColor;
    float yellowAimingDuration = 0.0f;  // seconds
    float redAimingDuration = 0.0f;     // seconds
    bool isRedStatic = false;           // it stops turning once the laser is red

    void EnableLaser();
    void MakeLaserRed();
    void DisableLaser();
    // Stretches the beam from the muzzle to the first obstacle ahead.
    void AimLaser();

    void OnAnimatorCallback(EnemyCallbackType callbackType) override;
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Corvane::Brakkan
