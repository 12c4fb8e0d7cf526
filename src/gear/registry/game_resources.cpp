/*
 * Finds or loads the one registry and hands out the data assets behind it. The first call of
 * Instance also registers the gear and skill record kinds and gives the item inventory its way to
 * grant gear, so both are in place before a caller can reach an asset through it. Assign and
 * Unassign tie it to the event dispatcher.
 */
#include "gear/registry/game_resources.h"

#include "core/events/event_dispatcher.h"
#include "economy/items/inventory.h"
#include "economy/registry/record_kinds.h"
#include "gear/inventory/gear_inventory.h"
#include "gear/registry/game_resource_loader.h"
#include "gear/ships/ship_data.h"
#include "gear/skills/skill_kinds.h"
#include "gear/skills/skill_system_data.h"

using Halvek::EventDispatcher;

GameResources& GameResources::Instance() {
    if (instance) return *instance;

    // What the items' layer has to be told about this one.
    RecordKinds<Item>::Register<Gear_Data::GearHardData, Gear_Data::DroneGearHardData, ItemSkillData, SkillRegeneration,
                                SkillUnstoppable, SkillX2Damage>();
    Inventory::grantGear = [](int id, int rank) { GearClaimExtentions::Claim(id, rank); };

    // An asset set on the scene's loader wins. Without a loader, or with none set on it, the
    // cached one is used.
    if (const auto* loader = Scene::FindComponent<GameResourceLoader>()) instance = loader->GetGameResources();
    if (!instance) instance = &CacheLoader<GameResources>().Require();
    return *instance;
}

GearInventory& GameResources::GetGearInventory() {
    return gearInventory.Require();
}

Gear_Data::GearData& GameResources::GetGearData() {
    return gearData.Require();
}

ShipData& GameResources::GetShipData() {
    return shipData.Require();
}

SkillSystemData& GameResources::GetSkillSystemData() {
    return skillSystemData.Require();
}

void GameResources::Assign() {
    EventDispatcher::Instance().AddListener(EventKey::OnLevelSystemUp, &RefreshChipMaterialPerHour);
    EventDispatcher::Instance().AddListener<EventKey::OnStartGame>(&OnStartGame);
}

void GameResources::Unassign() {
    EventDispatcher::Instance().RemoveListener(EventKey::OnLevelSystemUp, &RefreshChipMaterialPerHour);
    EventDispatcher::Instance().RemoveListener<EventKey::OnStartGame>(&OnStartGame);
}

void GameResources::Claim(int id, int rank) {
    GetGearInventory().Add(id, rank);
}

void GameResources::AddGear() {
    constexpr int kTwinId = 2001;
    constexpr int kTwins = 10;
    constexpr int kPiecesInFamily = 4;

    GetGearInventory().RemoveAll();
    // A rank past Legend starts again at 0.
    if (indexGear > static_cast<int>(Gear_Data::Rarety::Legend)) indexGear = 0;
    for (int twin = 0; twin < kTwins; ++twin) Claim(kTwinId, indexGear);
    for (const int family : {2000, 2100, 2200, 2300}) {
        // Gives 2001 to 2004, then the same for 2100, 2200 and 2300. With the twins that makes 26
        // claims, eleven of them for 2001.
        for (int piece = 1; piece <= kPiecesInFamily; ++piece) Claim(family + piece, indexGear);
    }
}
