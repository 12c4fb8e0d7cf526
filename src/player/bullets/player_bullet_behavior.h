#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "tween/tween_handle.h"

namespace Corvane::Brakkan {

class BaseEnemyBehavior;

// A pooled bullet of the player's. It flies straight, hurts a live enemy that it touches, and stops at anything else.
// Deactivating it returns it to its gun's pool.
class PlayerBulletBehavior : public Component {
public:
    static constexpr float kNoTimer = -1.0f;

    // At every shot. It is deactivated after `autoDisableTime` seconds, if that is above 0.
    virtual void Init(float bulletDamage, float bulletSpeed, BaseEnemyBehavior* target, float autoDisableTime,
                      bool disableOnHit);

    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

protected:
    // After the enemy has taken the damage.
    virtual void OnEnemyHitted(BaseEnemyBehavior* enemy) = 0;
    virtual void OnObstacleHitted();

    void PlayEffect(std::string_view particleName) const;

    float damage = 0.0f;
    float speed = 0.0f;  // units a second
    Ref<BaseEnemyBehavior> currentTarget;

private:
    bool autoDisableOnHit = true;
    TweenHandle disableTweenCase;
};

}  // namespace Corvane::Brakkan
