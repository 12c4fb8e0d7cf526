/*
 * Validates, orders and searches the roster. The order that Init sets up carries the rest: the
 * front character is the default, and both unlock searches stop at the first locked one.
 */
#include "player/characters/characters_database.h"

#include <algorithm>

namespace Corvane::Brakkan {

void CharactersDatabase::AfterRead(Archive& archive) const {
    bool hasBaseKey = false;
    for (const CharacterData* character : characters) {
        archive.Require(character != nullptr, "the name of every character");
        for (const CharacterUpgrade& upgrade : character->upgrades) hasBaseKey |= upgrade.stats.keyUpgradeNumber == 0;
    }
    // CharactersController::BasePower asks for key 0, so some upgrade has to supply it.
    archive.Require(hasBaseKey, "a character with the key upgrade 0");
}

void CharactersDatabase::Init() {
    // Stable, so characters with the same required level keep their order from the data.
    std::ranges::stable_sort(characters, {}, [](const CharacterData* character) { return character->requiredLevel; });
    for (CharacterData* character : characters) character->Init();
}

CharacterData* CharactersDatabase::GetCharacter(std::string_view id) const {
    for (CharacterData* character : characters) {
        if (character->id == id) return character;
    }
    return nullptr;
}

CharacterData* CharactersDatabase::GetLastUnlockedCharacter() const {
    // With required levels 1, 3 and 5 at experience level 4, the result is the one with 3. If even
    // the first is locked, it is the default.
    CharacterData* previous = GetDefaultCharacter();
    for (CharacterData* character : characters) {
        if (!character->IsUnlocked()) return previous;
        previous = character;
    }
    return nullptr;
}

CharacterData* CharactersDatabase::GetNextCharacterToUnlock() const {
    for (CharacterData* character : characters) {
        if (!character->IsUnlocked()) return character;
    }
    return nullptr;
}

}  // namespace Corvane::Brakkan
