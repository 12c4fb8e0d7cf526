#pragma once

#include "enemies/bosses/laser_line.h"
#include "enemies/kinds/shooting_enemy_behavior.h"
#include "engine/physics/layers.h"

namespace Corvane::Brakkan {

// How a laser boss takes aim.
struct LaserSettings {
    float yellowAimingDuration = 0.0f;  // seconds
    float redAimingDuration = 0.0f;     // seconds
    bool canAimDuringRedLaserStage = false;
    float laserThickness = 0.05f;
    Color yellowLaserColor = Color::Hex(0xFFB000);
    Color redLaserColor = Color::Hex(0xFF1F3D);

    FIELDS(yellowAimingDuration, redAimingDuration, canAimDuringRedLaserStage, laserThickness, yellowLaserColor,
           redLaserColor)
};

// A boss that announces each shot with a laser, which bounces off obstacles and turns from yellow to red.
class LaserBossBehavior : public ShootingEnemyBehavior {
public:
    LaserSettings settings;
    Ref<Transform> shootingPoint;
    Ref<ParticleSystem> gunFireParticle;
    LayerMask collisionLayer;                       // what the laser meets
    std::vector<Ref<MeshRenderer>> laserRenderers;  // one for each stretch that it may have
    Ref<Object> auraParticle;

    void MakeLaserYellow();
    void MakeLaserRed();
    void EnableLaser();
    void DisableLaser();
    // Traces the laser from the gun along its forward axis, until it meets the player or runs out of stretches.
    void AimLaser();

    // Where each stretch ended when it was last aimed.
    const std::vector<Vector3>& LaserHitPoints() const { return lasetHitPoints; }
    bool IsLaserRed() const { return isLaserRed; }
    float YellowLaserAinimgDuration() const { return settings.yellowAimingDuration; }
    float RedLaserAimingDuration() const { return settings.redAimingDuration; }
    bool CanAimDuringRedLaserStage() const { return settings.canAimDuringRedLaserStage; }

    void Init() override;
    void OnAnimatorCallback(EnemyCallbackType callbackType) override;
    void OnCreate() override;

protected:
    virtual void Fire() = 0;
    void OnDeath() override;

private:
    void AddStretch(Vector3 start, Vector3 end, Vector3 pathPoint);

    std::vector<LaserLine> lasers;
    std::vector<Vector3> lasetHitPoints;
    bool isLaserRed = false;
};

}  // namespace Corvane::Brakkan
