#include "menu/panels/panel_locks.h"

#include "engine/storage/preferences.h"
#include "gear/inventory/gear_inventory.h"
#include "gear/registry/game_resources.h"

namespace PanelLocks {

bool HasAbilities() {
    return Preferences::GetInt("AbilityUnlock") == 1;
}

bool HasGear() {
    return !GameResources::Instance().GetGearInventory().GearItems().empty();
}

}  // namespace PanelLocks
