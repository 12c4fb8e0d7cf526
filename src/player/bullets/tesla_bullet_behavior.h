#pragma once

#include <vector>

#include "player/bullets/trailed_bullets.h"

namespace Corvane::Brakkan {

// Chain lightning. It homes in on the room's enemies in the order of their distance from the player; the first takes
// the full damage and the later ones a share of it.
class TeslaBulletBehavior : public TrailedBulletBehavior {
public:
    TeslaBulletBehavior() : TrailedBulletBehavior("Tesla Hit", "Tesla Wall Hit") {}

    void Init(float bulletDamage, float bulletSpeed, BaseEnemyBehavior* target, float autoDisableTime,
              bool disableOnHit) override;
    void SetTargetsHitGoal(int goal) { targetsHitGoal = goal; }

    void OnPhysicsStep() override;

private:
    void OnEnemyHitted(BaseEnemyBehavior* enemy) override;
    // Deactivates the bolt when it has nobody left to strike, and says so.
    bool EndIfSpent();

    std::vector<Ref<BaseEnemyBehavior>> targets;  // the next one first
    int targetsHitGoal = 0;
    int hitsPerformed = 0;
};

}  // namespace Corvane::Brakkan
