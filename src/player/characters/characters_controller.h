#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "player/characters/characters_database.h"

namespace Corvane::Brakkan {

struct CharacterGlobalSave : ISaveObject {
    std::string SelectedCharacterID;

    FIELDS(SelectedCharacterID)
};

// Keeps the roster and the selected character. Each scene's controller initialises it, and its state, the listeners
// included, ends with the scene.
class CharactersController : public Component {
public:
    using CharacterCallback = Callback<CharacterData*>;

    static inline Event<CharacterData*> OnCharacterSelectedEvent;
    static inline Event<CharacterData*> OnCharacterUpgradedEvent;

    void Init(CharactersDatabase* charactersDatabase);

    static CharacterData* SelectedCharacter() { return selectedCharacter; }
    // Also changes the player's body, if there is one.
    static void SelectCharacter(CharacterData* character);
    static void OnCharacterUpgraded(CharacterData* character) { OnCharacterUpgradedEvent(character); }

    static CharactersDatabase* GetDatabase() { return database; }
    static CharacterData* GetCharacter(std::string_view id) { return database->GetCharacter(id); }
    static int GetCharacterIndex(const CharacterData* character);  // -1 for one that is not in the roster
    static CharacterData* LastUnlockedCharacter() { return database->GetLastUnlockedCharacter(); }
    static CharacterData* NextCharacterToUnlock() { return database->GetNextCharacterToUnlock(); }
    static bool IsCharacterUnlocked(const CharacterData* character) { return character && character->IsUnlocked(); }

    // The power of key upgrade 0.
    static int BasePower() { return keyUpgrades.At(0); }
    // The power of the last key upgrade whose number is no higher than this one.
    static int GetCeilingUpgradePower(int currentKeyUpgrade) { return keyUpgrades.At(currentKeyUpgrade); }

    void OnDestroy() override;

private:
    static inline CharacterData* selectedCharacter = nullptr;
    static inline CharacterGlobalSave* characterSave = nullptr;
    static inline KeyPowers keyUpgrades;
    static inline CharactersDatabase* database = nullptr;
};

}  // namespace Corvane::Brakkan
