#pragma once

#include "player/guns/base_gun_behavior.h"

namespace Corvane::Brakkan {

// Charges while there is an enemy, then holds the charge until it can release a bolt that leaps from enemy to enemy.
// Its `shootParticleSystem` is the glow of the last moments of charging.
class TeslaGunBehavior : public BaseGunBehavior {
public:
    Ref<Object> lightningLoopParticle;  // shown while it is charged
    float chargeDuration = 1.0f;        // seconds
    DuoInt targetsHitGoal;              // how many enemies a bolt strikes

    void GunUpdate() override;

private:
    Transform* HolderOn(const BaseCharacterGraphics& graphics) const override;
    bool IsEnemyVisible() const;
    void StartCharge();
    void Charge();
    void HoldCharge();
    void Fire();
    void CancelCharge();

    bool isCharging = false;
    bool isCharged = false;
    bool isChargeParticleActivated = false;
    float fullChargeTime = 0.0f;
    float startChartgeTime = 0.0f;
};

}  // namespace Corvane::Brakkan
