#pragma once

#include "player/common/healthbar_behaviour.h"

enum class HealthBarStyle {
    Player,  // green, with the health as a number
    Enemy,   // red, or violet when special, with the level on a shield
    Boss,    // the same, larger
};

// Builds a health bar under `owner`. `offset` becomes its `healthbarOffset`: about 4 units up for a regular figure.
Corvane::Brakkan::HealthbarBehaviour& BuildHealthBar(Transform& owner, HealthBarStyle style, Vector3 offset);
