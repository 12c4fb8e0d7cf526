#pragma once

#include "player/guns/base_gun_behavior.h"

namespace Corvane::Brakkan {

// A gun that fires at a steady rate for as long as it has a clear line to the enemy.
class RepeatingGunBehavior : public BaseGunBehavior {
public:
    void GunUpdate() override;
    void RecalculateDamage() override;

protected:
    virtual bool ShowsReload() const { return true; }
    // At every step in which there is an enemy, whether or not a shot follows.
    virtual void OnAiming() {}
    // The recoil, the bullets and the noise of one shot.
    virtual void Fire() = 0;

    float attackDelay = 0.0f;  // seconds between shots

private:
    float ReloadLeft() const;

    float nextShootTime = 0.0f;
    float lastShootTime = 0.0f;
};

}  // namespace Corvane::Brakkan
