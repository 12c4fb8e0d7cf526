/*
 * Keeps the selection and the key upgrade powers in static state, and carries a new selection to
 * the save, the player's body and the listeners, in that order. Init must run before any lookup,
 * since these go through the database.
 */
#include "player/characters/characters_controller.h"

#include "core/save/save_controller.h"
#include "player/character_behaviour.h"

namespace Corvane::Brakkan {

void CharactersController::Init(CharactersDatabase* charactersDatabase) {
    database = charactersDatabase;
    // Comes first because it sorts the roster, which decides the default character.
    database->Init();

    keyUpgrades.Clear();
    for (const CharacterData* character : database->characters) {
        for (const CharacterUpgrade& upgrade : character->upgrades) {
            keyUpgrades.Add(upgrade.stats.keyUpgradeNumber, upgrade.stats.power);
        }
    }

    characterSave = SaveController::GetSaveObject<CharacterGlobalSave>("characters");
    selectedCharacter = GetCharacter(characterSave->SelectedCharacterID);
    // An unknown saved id gives null, which counts as locked, so it falls back to the default too.
    // The save itself is not rewritten here.
    if (!IsCharacterUnlocked(selectedCharacter)) selectedCharacter = database->GetDefaultCharacter();
}

void CharactersController::SelectCharacter(CharacterData* character) {
    if (!character || character == selectedCharacter) return;

    selectedCharacter = character;
    characterSave->SelectedCharacterID = character->id;
    SaveController::MarkAsSaveIsRequired();

    if (CharacterBehaviour* body = CharacterBehaviour::GetBehaviour()) {
        body->SetStats(character->GetCurrentUpgrade().stats);
        body->SetGraphics(character->GetCurrentStage().prefab, false, false);
    }
    OnCharacterSelectedEvent(character);
}

int CharactersController::GetCharacterIndex(const CharacterData* character) {
    for (int index = 0; index < std::ssize(database->characters); ++index) {
        if (database->characters[index] == character) return index;
    }
    return -1;
}

void CharactersController::OnDestroy() {
    selectedCharacter = nullptr;
    characterSave = nullptr;
    database = nullptr;
    keyUpgrades.Clear();
    // The events are static and outlive the component, so listeners would otherwise stay
    // registered.
    OnCharacterSelectedEvent.Clear();
    OnCharacterUpgradedEvent.Clear();
}

}  // namespace Corvane::Brakkan
