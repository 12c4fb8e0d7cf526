/*
 * Replaces the whole enemy list with a fresh scene search, only when EnemiesUpdate is called.
 */
#include "player/body/characterlook.h"

#include "engine/scene/scene.h"
#include "player/common/physics_helper.h"

void Characterlook::EnemiesUpdate() {
    const std::vector<Object*> enemies = Scene::FindObjectsWithTag(Corvane::PhysicsHelper::TAG_ENEMY);
    ActiveEnemies.assign(enemies.begin(), enemies.end());
}
