/*
 * Runs the start-up in order: stat manager, saved records, registry listeners, then the stat
 * manager again, skipped when absent.
 */
#include "gear/registry/game_resource_loader.h"

#include "gear/registry/game_resources.h"
#include "gear/registry/save_load.h"
#include "gear/stats/player_stat_manager.h"

void GameResourceLoader::LoadAllData() {
    PlayerStatManager* stats = PlayerStatManager::Instance();
    if (stats) stats->AssignData();
    SaveLoad::Load();
    GameResources::Instance().Assign();
    if (stats) stats->LoadData();
}
