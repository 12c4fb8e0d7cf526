#include "gear/registry/save_load.h"

#include <utility>

#include "core/save/save_controller.h"
#include "economy/items/inventory.h"
#include "economy/player_level/level_progress_data.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "gear/inventory/gear_inventory.h"
#include "gear/registry/game_resources.h"

namespace {

void LoadRecord(std::string_view key, ISavedRecord& record) {
    if (record.LoadFromJson(Preferences::GetAsText(key))) return;
    Log::Warning("[SaveLoad]: The record \"{0}\" cannot be read. It is kept as \"{1}\".", key,
                 Preferences::KeepAside(key));
}

}  // namespace

void SaveLoad::Load() {
    GameResources& resources = GameResources::Instance();
    LoadRecord(levelProgression, resources.LevelProgress());
    resources.RefreshChipMaterialPerHour();
    LoadRecord(inventoryKey, resources.GetInventory());
    LoadRecord(gearInventoryKey, resources.GetGearInventory());
    // Before every write, so that a price paid from the save file and the gear that it bought are written together.
    if (!isInitialized) Corvane::SaveController::OnBeforeSave.Add(&PutRecordsBeforeWrite);
    isInitialized = true;
}

void SaveLoad::Save() {
    if (!isInitialized) return;
    PutRecords();
    // A write that this starts at once has them already. One that waits for the frame's end puts them again then.
    const bool wasPut = std::exchange(areRecordsPut, true);
    Preferences::Save();
    areRecordsPut = wasPut;
}

void SaveLoad::PutRecordsBeforeWrite() {
    if (!areRecordsPut) PutRecords();
}

void SaveLoad::PutRecords() {
    if (!isInitialized) return;
    GameResources& resources = GameResources::Instance();
    Preferences::SetString(levelProgression, resources.LevelProgress().SaveToJson());
    Preferences::SetString(inventoryKey, resources.GetInventory().SaveToJson());
    Preferences::SetString(gearInventoryKey, resources.GetGearInventory().SaveToJson());
}

void SaveLoadListener::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) SaveLoad::Save();
}
