#pragma once

#include "enemies/base_enemy_behavior.h"
#include "engine/physics/collider.h"
#include "player/common/physics_helper.h"

namespace Corvane::Brakkan {

// The enemy that this collider is the body of, unless it is dead.
inline BaseEnemyBehavior* LivingEnemy(const Collider& collider) {
    if (!collider.GetObject().HasTag(PhysicsHelper::TAG_ENEMY)) return nullptr;
    auto* enemy = collider.GetComponent<BaseEnemyBehavior>();
    return enemy && !enemy->IsDead() ? enemy : nullptr;
}

}  // namespace Corvane::Brakkan
