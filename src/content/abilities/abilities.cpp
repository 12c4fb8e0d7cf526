#include "content/abilities/abilities.h"

#include "engine/storage/assets.h"
#include "player/abilities/ability_manager.h"

void BuildAbilityManager() {
    Object& object = Object::Create("Ability Manager");
    auto& manager = object.AddComponent<AbilityManager>();
    manager.abilities = Assets::Read<AbilityDatabase>("data/abilities").abilities;
    manager.abilityUIPrefab = AbilityCellTemplate();
    manager.AbilitiesContainer = Object::Create("Abilities", &object.GetTransform()).GetTransform();
}
