#pragma once

#include "engine/scene/maths.h"
#include "engine/scene/object_template.h"

inline constexpr Vector2 kAbilityCardSize{332.0f, 740.0f};
inline constexpr Vector2 kAbilityCellSize{320.0f, 410.0f};

// A card of the offer between rooms.
ObjectTemplate AbilityCardTemplate();
// One ability in the menu's list.
ObjectTemplate AbilityCellTemplate();
