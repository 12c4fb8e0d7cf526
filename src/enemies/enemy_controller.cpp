/*
 * Loads the enemies database and fits it to the player in two steps. Init relates it to the
 * default character's first upgrade, and OnLevelWillBeStarted applies the selected character's
 * health and the held gun's damage.
 */
#include "enemies/enemy_controller.h"

#include "player/character_behaviour.h"
#include "player/characters/characters_controller.h"
#include "player/guns/base_gun_behavior.h"

namespace Corvane::Brakkan {

void EnemyController::Init() {
    // The static methods reach the database through this, so Init has to run before them.
    instance = this;
    if (!database) database = &Assets::Load<EnemiesDatabase>("data/enemies");

    const CharacterData& reference = *CharactersController::GetDatabase()->GetDefaultCharacter();
    database->InitStatsRealation(reference.GetUpgrade(0).stats.health);
}

void EnemyController::OnLevelWillBeStarted() {
    const int health = CharactersController::SelectedCharacter()->GetCurrentUpgrade().stats.health;
    // The middle of the gun's range stands for its damage: 10 to 20 counts as 15.
    const int gunDamage = CharacterBehaviour::GetBehaviour()->Weapon()->Damage().Lerp(0.5f);
    Database().SetCurrentCharacterStats(health, gunDamage);
}

}  // namespace Corvane::Brakkan
