#pragma once

#include "core/save/save_object.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "player/characters/character_upgrade.h"

namespace Corvane::Brakkan {

// One look of a character.
struct CharacterStageData {
    Sprite previewSprite;
    Sprite lockedSprite;
    ObjectTemplate prefab;  // carries a BaseCharacterGraphics
    Vector3 healthBarOffset = kZero;

    FIELDS(previewSprite, lockedSprite, prefab, healthBarOffset)
};

struct CharacterSave : ISaveObject {
    int UpgradeLevel = 0;

    FIELDS(UpgradeLevel)
};

// A playable character: a file of assets/data/characters/. Other data names it with an AssetLink<CharacterData>.
class CharacterData {
public:
    std::string id;
    std::string characterName;
    int requiredLevel = 0;  // the experience level that unlocks it
    Sprite previewSprite;
    Sprite lockedSprite;
    ObjectTemplate dropPrefab;
    std::vector<CharacterStageData> stages;
    std::vector<CharacterUpgrade> upgrades;  // by level; it starts at level 0

    FIELDS(id, characterName, requiredLevel, previewSprite, lockedSprite, dropPrefab, stages, upgrades)
    void AfterRead(Archive& archive) const;

    // Attaches its save. A saved level outside the table becomes the nearest one inside.
    void Init();

    const CharacterUpgrade& GetCurrentUpgrade() const { return GetUpgrade(GetCurrentUpgradeIndex()); }
    int GetCurrentUpgradeIndex() const { return save ? save->UpgradeLevel : 0; }
    const CharacterUpgrade* GetNextUpgrade() const;  // null at the last level
    bool IsMaxUpgrade() const { return GetNextUpgrade() == nullptr; }
    const CharacterUpgrade& GetUpgrade(int index) const;  // the nearest level that exists

    const CharacterStageData& GetCurrentStage() const { return GetStage(GetCurrentUpgradeIndex()); }
    // The look that it has at an upgrade level.
    const CharacterStageData& GetStage(int index) const;
    // The upgrade level at which it got its present look.
    int GetCurrentStageIndex() const { return LastStageChange(GetCurrentUpgradeIndex()); }

    // Paying is the caller's job.
    void UpgradeCharacter();
    bool IsSelected() const;
    bool IsUnlocked() const;

    const std::string& ID() const { return id; }
    const std::string& CharacterName() const { return characterName; }
    int RequiredLevel() const { return requiredLevel; }
    Sprite PreviewSprite() const { return previewSprite; }
    Sprite LockedSprite() const { return lockedSprite; }
    const ObjectTemplate& DropPrefab() const { return dropPrefab; }
    const std::vector<CharacterStageData>& Stages() const { return stages; }
    const std::vector<CharacterUpgrade>& Upgrades() const { return upgrades; }
    CharacterSave* Save() const { return save; }

private:
    int NearestLevel(int level) const;
    int LastStageChange(int level) const;

    CharacterSave* save = nullptr;
};

}  // namespace Corvane::Brakkan
