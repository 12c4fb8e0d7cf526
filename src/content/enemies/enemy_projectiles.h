#pragma once

#include <string_view>

#include "engine/scene/object.h"

// A hostile bullet without its behaviour: a model with a red trail, and a trigger of that radius.
Object& BuildEnemyBulletBody(Transform* parent, std::string_view model, float radius);

// Registers the bullets and grenades of assets/data/enemy_projectiles.json as templates.
void RegisterEnemyProjectiles();
