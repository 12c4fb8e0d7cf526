#pragma once

#include "engine/scene/object.h"

namespace Corvane::Brakkan {

class CharacterBehaviour;

// A hostile bullet. It flies along its forward axis, through enemies, until it meets the player or an obstacle.
class EnemyBulletBehavior : public Component {
public:
    static constexpr float kUnlimited = -1.0f;

    bool isPooled = false;  // at its end it goes back to a pool, and is not destroyed

    // Place and turn it first. `range` is how far it flies, or kUnlimited.
    virtual void Init(float bulletDamage, float bulletSpeed, float range);

    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    // The player whose collider that is, or null.
    static CharacterBehaviour* PlayerOf(const Collider& collider);
    void SelfDestroy();

    float damage = 0.0f;
    float speed = 0.0f;  // units a second
    float selfDestroyDistance = kUnlimited;
    float distanceTraveled = 0.0f;
};

}  // namespace Corvane::Brakkan
