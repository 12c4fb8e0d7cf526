#pragma once

#include "player/guns/repeating_gun_behavior.h"

namespace Corvane::Brakkan {

// Fires a fan of pellets, the first of which always flies straight.
class ShotgunBehavior : public RepeatingGunBehavior {
public:
    float bulletDisableTime = 1.0f;  // seconds

    void RecalculateDamage() override;

private:
    Transform* HolderOn(const BaseCharacterGraphics& graphics) const override;
    Vector3 SightOrigin(Vector3 /*shootDirection*/) const override { return GetTransform().Position(); }
    void Fire() override;

    float bulletSpreadAngle = 0.0f;  // degrees, from edge to edge
};

}  // namespace Corvane::Brakkan
