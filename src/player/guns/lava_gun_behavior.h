#pragma once

#include "player/guns/repeating_gun_behavior.h"

namespace Corvane::Brakkan {

// The launcher: it lobs shells that burst and hurt everyone nearby.
class LavaGunBehavior : public RepeatingGunBehavior {
public:
    Ref<Transform> graphicsTransform;  // the part that recoils
    float explosionRadius = 0.0f;
    DuoFloat bulletHeight;  // of the arc, from the nearest enemy to the farthest

    void Init(CharacterBehaviour& character, WeaponData& weaponData) override;

private:
    Transform* HolderOn(const BaseCharacterGraphics& graphics) const override;
    void Fire() override;

    float shootingRadius = 0.0f;
};

}  // namespace Corvane::Brakkan
