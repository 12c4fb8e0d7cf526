#pragma once

#include "enemies/base_enemy_behavior.h"
#include "engine/scene/object_template.h"

namespace Corvane::Brakkan {

// Lobs grenades at the player, over whatever stands between them.
class GrenaderEnemyBehavior : public BaseEnemyBehavior {
public:
    static constexpr AnimationId ANIMATOR_SHOOTING_HASH = "Is Shooting";

    ObjectTemplate grenadePrefab;  // both carry a GrenadeBehavior
    ObjectTemplate eliteGrenadePrefab;
    Ref<Transform> grenadeStartPosition;
    Ref<Object> grenadeObject;  // the one in its hand

    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType callbackType) override;
    void OnCreate() override;

private:
    void ThrowGrenade();
};

}  // namespace Corvane::Brakkan
