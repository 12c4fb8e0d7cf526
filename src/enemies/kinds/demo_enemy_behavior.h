#pragma once

#include "enemies/base_enemy_behavior.h"

namespace Corvane::Brakkan {

// A walking bomb. It runs up to the player, stops, shows the reach of its blast and explodes, unless it is shot first.
// The bomb is one of its weapons.
class DemoEnemyBehavior : public BaseEnemyBehavior {
public:
    static constexpr AnimationId ANIMATOR_ATTACK_HASH = "Attack";

    float explosionRadius = 1.0f;
    Ref<Object> explosionCircle;  // 1 unit across
    Ref<Transform> bombBone;
    Ref<Object> bombObj;
    Ref<Object> fuseObj;

    void Init() override;
    void LightUpFuse() const { fuseObj->SetActive(true); }
    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType callbackType) override;
    void OnCreate() override;

private:
    void OnDeath() override;
    void Explode();

    bool exploded = false;
};

}  // namespace Corvane::Brakkan
