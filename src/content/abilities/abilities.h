#pragma once

#include "engine/scene/object_template.h"

// The one AbilityManager, from assets/data/abilities.json. For the start-up scene.
void BuildAbilityManager();

// One ability in the menu's list.
ObjectTemplate AbilityCellTemplate();
