#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Corvane::Brakkan {

class CharacterData;

// Where the hands go on a gun.
struct GunHolder {
    struct HolderData {
        Ref<Transform> LeftHandHolder;
        Ref<Transform> RightHandHolder;
    };

    // For a character of another build.
    struct CharacterHolderData : HolderData {
        const CharacterData* character = nullptr;
    };

    HolderData defaultHolderData;
    std::vector<CharacterHolderData> holderDataOverrides;

    const HolderData& DefaultHolderData() const { return defaultHolderData; }

    const HolderData& GetHolderData(const CharacterData* character) const {
        for (const CharacterHolderData& holderData : holderDataOverrides) {
            if (holderData.character == character) return holderData;
        }
        return defaultHolderData;
    }
};

// A weapon's object with its place on a holder. It is hidden while the weapon is in use elsewhere.
struct WeaponCase {
    Ref<Transform> weaponTransform;
    Ref<Transform> weaponHolderTransform;
    Vector3 LocalPosition = kZero;
    Quaternion LocalRotation = kNoRotation;
    Vector3 LocalScale = kOne;

    void Init() const { Reset(); }
    void Reset() const { weaponTransform->SetActive(true); }
    void Activate() const { weaponTransform->SetActive(false); }
};

}  // namespace Corvane::Brakkan
