/*
 * Keeps the progress of every ship and answers which one is in play, the tried one or the current
 * one. Lookups go by id through GetShipInfor, while saving and loading go by position in datas, so
 * reordering the catalogue would shift saved progress to other ships. Both ways of loading run
 * each ship through Restore, which overwrites the progress it had.
 */
#include "gear/ships/ship_data.h"

#include "gear/tables/table_lookup.h"

namespace {

constexpr int kFallbackShipId = 1;

void Restore(ShipInfor& ship, const ShipSaveData& saved) {
    ship.SetCurrentLevel(saved.cl);
    ship.SetUnlocked(saved.ul);
    ship.SetIsOpenChecked(saved.ioc);
    ship.SetIsSeeChecked(saved.isc);

    // The stage flags are not in the save but are worked out from the level, so the level has to
    // be set first. The thresholds are 20, 40, 60 and so on as shown: level 39 counts as 40 and
    // marks the first two stages.
    int shownLevel = 0;
    for (ShipEvolutionary& stage : ship.ShipEvolutionaries()) {
        shownLevel += ShipInfor::kLevelsPerStage;
        stage.EvolutionState = ship.CurrentLevel() + 1 >= shownLevel;
    }
}

}  // namespace

ShipInfor* ShipData::GetShipInfor(int id) {
    const auto ship = std::ranges::find(datas, id, &ShipInfor::ID);
    return ship == datas.end() ? nullptr : &*ship;
}

ShipInfor* ShipData::GetCurrentShip() {
    // A failed lookup resets both ids, whichever of them was unknown. The result is still null if
    // the catalogue has no ship 1.
    if (ShipInfor* ship = GetShipInfor(trial ? cTryShip : cShip)) return ship;
    cShip = kFallbackShipId;
    cTryShip = kFallbackShipId;
    return GetShipInfor(kFallbackShipId);
}

void ShipData::SetTrial(bool status, int shipTrialIndex, bool fromShipPack) {
    trial = status;
    for (ShipInfor& ship : datas) ship.SetShipPackTrial(status && fromShipPack);
    cTryShip = shipTrialIndex;
}

bool ShipData::SetCurrentShip(int id) {
    if (!GetShipInfor(id)) return false;
    cShip = id;
    return true;
}

bool ShipData::BuyShip(int id) {
    ShipInfor* ship = GetShipInfor(id);
    if (ship) ship->SetUnlock();
    return ship != nullptr;
}

bool ShipData::BuyShip(int id, int level) {
    ShipInfor* ship = GetShipInfor(id);
    if (ship) ship->SetUnlock(level);
    return ship != nullptr;
}

bool ShipData::Enhance(int id) {
    ShipInfor* ship = GetShipInfor(id);
    return ship && ship->Enhance();
}

void ShipData::SetSaw(bool saw) {
    for (ShipInfor& ship : datas) ship.SetIsSeeChecked(saw);
}

std::string ShipData::SaveToJson() {
    SaveData saved{.csi = cShip};
    for (const ShipInfor& ship : datas) {
        saved.ss.push_back({ship.CurrentLevel(), ship.Unlocked(), ship.IsOpenChecked(), ship.IsSeeChecked()});
    }
    return ToJson(saved);
}

bool ShipData::LoadFromJson(std::string_view json) {
    const auto saved = ParseSaved<SaveData>(json);
    if (saved) {
        LoadAvailableData(*saved);
    } else {
        LoadNewData();
    }
    return saved || json.empty();
}

void ShipData::LoadNewData() {
    // An empty record locks the ship, so the default ships have to be unlocked after this.
    for (ShipInfor& ship : datas) Restore(ship, {});
    for (const int id : unlockedDefaultShipIds) BuyShip(id);
    cShip = defaultShipId;
}

void ShipData::LoadAvailableData(const SaveData& saved) {
    cShip = saved.csi;
    for (int index = 0; index < std::ssize(datas); ++index) {
        Restore(datas[index], IsInTable(saved.ss, index) ? saved.ss[index] : ShipSaveData{});
        // The current ship is matched by position: with csi 3, datas[2] is unlocked whatever its
        // record says. So is the first ship.
        if (index == 0 || index + 1 == cShip) datas[index].SetUnlock();
    }
}
