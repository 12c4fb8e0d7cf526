#include "enemies/projectiles/blast.h"

#include "enemies/base_enemy_behavior.h"
#include "player/character_behaviour.h"
#include "run/rooms/active_room.h"

namespace Corvane::Brakkan {

void Blast::HurtAllInReach() const {
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    if (player && Distance(player->GetTransform().Position(), center) <= radius) player->TakeDamage(damage());

    for (BaseEnemyBehavior* enemy : LevelSystem::ActiveRoom::GetAliveEnemies()) {
        if (enemy == spared || Distance(enemy->Position(), center) > radius) continue;
        Vector3 direction = enemy->Position() - origin;
        direction.y = 0.0f;
        enemy->TakeDamage(damage(), origin, Normalized(direction));
    }
}

}  // namespace Corvane::Brakkan
