#pragma once

#include "engine/storage/assets.h"
#include "player/characters/character_data.h"

namespace Corvane::Brakkan {

// The roster: assets/data/characters.json.
class CharactersDatabase {
public:
    std::vector<AssetLink<CharacterData>> characters;

    FIELDS(characters)
    void AfterRead(Archive& archive) const;

    // Puts the characters in the order in which they unlock, and attaches their saves.
    void Init();

    CharacterData* GetDefaultCharacter() const { return characters.front(); }
    CharacterData* GetCharacter(std::string_view id) const;  // null for an unknown one
    // Both are null once every character is unlocked.
    CharacterData* GetLastUnlockedCharacter() const;
    CharacterData* GetNextCharacterToUnlock() const;
};

}  // namespace Corvane::Brakkan
