#pragma once

namespace Corvane::Brakkan {

// Whatever a health bar can show: the player's character and every enemy.
class IHealth {
public:
    virtual ~IHealth() = default;

    virtual float CurrentHealth() const = 0;
    virtual float MaxHealth() const = 0;
};

}  // namespace Corvane::Brakkan
