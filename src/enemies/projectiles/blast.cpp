/*
 * Deals an explosion's damage by distance alone: whoever is within the radius takes it in full,
 * with no falloff and no test for walls between. The effects are separate calls that the owner of
 * the blast makes itself.
 */
#include "enemies/projectiles/blast.h"

#include "enemies/base_enemy_behavior.h"
#include "player/character_behaviour.h"
#include "run/rooms/active_room.h"
#include "tween/particles/particles_controller.h"

namespace Corvane::Brakkan {

void Blast::HurtAllInReach() const {
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    if (player && Distance(player->GetTransform().Position(), center) <= radius) player->TakeDamage(damage());

    for (BaseEnemyBehavior* enemy : LevelSystem::ActiveRoom::GetAliveEnemies()) {
        if (enemy == spared || Distance(enemy->Position(), center) > radius) continue;
        // The center decides who is hurt, the origin only which way they are pushed, and the push
        // is kept level.
        Vector3 direction = enemy->Position() - origin;
        direction.y = 0.0f;
        enemy->TakeDamage(damage(), origin, Normalized(direction));
    }
}

ParticleCase Blast::PlayFireball(Vector3 position) {
    return ParticlesController::PlayParticle("Bomber Explosion").SetPosition(position);
}

ParticleCase Blast::PlayScorchMark(Vector3 position, float size) {
    // The turn about x lays the mark flat on the ground.
    return ParticlesController::PlayParticle("Bomber Explosion Decal")
        .SetPosition(position)
        .SetRotation(Euler(-90.0f, 0.0f, 0.0f))
        .SetScale(Vector3(size));
}

}  // namespace Corvane::Brakkan
