#pragma once

#include "enemies/bosses/laser_boss_behavior.h"

namespace Corvane {
class Pool;
}

namespace Corvane::Brakkan {

// Its one bullet follows the laser round every bounce.
class BossSniperBehavior : public LaserBossBehavior {
    void Fire() override;
};

// Fires a fan of pellets, the first of them along the laser.
class BossShotgunerBehavior : public LaserBossBehavior {
public:
    float spreadAngle = 0.0f;  // degrees
    DuoInt bulletsCount = DuoInt::One();

    void Unload() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Fire() override;
    Object& TakeBullet(Vector3 position, Quaternion rotation) const override;

    std::shared_ptr<Pool> bulletPool;
};

}  // namespace Corvane::Brakkan
