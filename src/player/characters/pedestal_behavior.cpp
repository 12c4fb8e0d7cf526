/*
 * Dresses the menu's character from the current selection: its stats, its stage's prefab, and the
 * current weapon at its upgrade.
 */
#include "player/characters/pedestal_behavior.h"

#include "player/character_behaviour.h"
#include "player/characters/characters_controller.h"
#include "player/common/healthbar_behaviour.h"
#include "player/weapons/weapons_controller.h"

namespace Corvane::Brakkan {

void PedestalBehavior::Init() {
    const CharacterData* character = CharactersController::SelectedCharacter();
    WeaponData* weapon = WeaponsController::GetCurrentWeapon();

    characterBehaviour->SetStats(character->GetCurrentUpgrade().stats);
    characterBehaviour->Init();
    characterBehaviour->DisableAgent();
    characterBehaviour->SetGraphics(character->GetCurrentStage().prefab, false, false);
    characterBehaviour->SetGun(weapon, weapon->GetCurrentUpgrade());
    // HealthbarBehaviour::Init switches a bar on again, so this stays last; unlike DisableBar it
    // hides without a fade.
    characterBehaviour->GetHealthbarBehaviour()->ForceDisable();
}

}  // namespace Corvane::Brakkan
