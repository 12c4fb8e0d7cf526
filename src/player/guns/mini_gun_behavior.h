#pragma once

#include "player/guns/repeating_gun_behavior.h"

namespace Corvane::Brakkan {

// The rapid-fire gun. It sends one stream of bullets along each of its stream angles.
class MiniGunBehavior : public RepeatingGunBehavior {
public:
    Ref<Transform> barrelTransform;
    float bulletDisableTime = 1.0f;         // seconds
    float fireRotationSpeed = 0.0f;         // degrees that the barrel turns in a physics step
    std::vector<float> bulletStreamAngles;  // degrees; none means one stream straight ahead

    void RecalculateDamage() override;

private:
    Transform* HolderOn(const BaseCharacterGraphics& graphics) const override;
    std::string PoolName(const ObjectTemplate& bulletPrefab) const override { return "Minigun_" + bulletPrefab.Name(); }
    Vector3 SightOrigin(Vector3 /*shootDirection*/) const override { return GetTransform().Position(); }
    Vector3 AimForward() const override;
    bool ShowsReload() const override;
    void OnAiming() override;
    void Fire() override;

    float spread = 0.0f;  // degrees to either side
};

}  // namespace Corvane::Brakkan
