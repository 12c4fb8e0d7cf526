/*
 * Works both locks out afresh on each call, from the abilities and the gear inventory; nothing is
 * cached here.
 */
#include "menu/panels/panel_locks.h"

#include "gear/inventory/gear_inventory.h"
#include "gear/registry/game_resources.h"
#include "player/abilities/ability_manager.h"

namespace PanelLocks {

bool HasAbilities() {
    return AbilityManager::AreUnlocked();
}

bool HasGear() {
    return !GameResources::Instance().GetGearInventory().GearItems().empty();
}

}  // namespace PanelLocks
