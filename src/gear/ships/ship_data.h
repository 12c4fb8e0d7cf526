#pragma once

#include "economy/registry/saved_record.h"
#include "gear/ships/ship_infor.h"

struct ShipSaveData {
    int cl = 0;        // level
    bool ul = false;   // owned
    bool ioc = false;  // picked in the list
    bool isc = false;  // seen
    FIELDS(cl, ul, ioc, isc)
};

// The catalogue of ships and the player's choice among them. It has a saved form but is not saved: every start begins
// from the asset.
class ShipData : public ISavedRecord {
public:
    struct SaveData {
        int csi = 0;                   // the current ship's id
        std::vector<ShipSaveData> ss;  // in the catalogue's order
        FIELDS(csi, ss)
    };

    std::vector<ShipInfor>& Datas() { return datas; }
    // Null for an unknown id.
    ShipInfor* GetShipInfor(int id);

    int CurrentShip() const { return cShip; }
    // The tried ship during a trial, else the current one. An unknown id falls back to ship 1.
    ShipInfor* GetCurrentShip();
    bool Trial() const { return trial; }
    ShipInfor* GetTryShipInfor() { return GetShipInfor(cTryShip); }
    void SetTrial(bool status, int shipTrialIndex, bool fromShipPack);

    // These give false when nothing was done. Paying is the caller's job.
    bool SetCurrentShip(int id);
    bool BuyShip(int id);
    bool BuyShip(int id, int level);
    bool Enhance(int id);

    void SetSaw(bool saw);

    std::string SaveToJson() override;
    bool LoadFromJson(std::string_view json) override;

    FIELDS(cShip, cTryShip, defaultShipId, trial, unlockedDefaultShipIds, datas)

private:
    void LoadNewData();
    void LoadAvailableData(const SaveData& saved);

    int cShip = 0;
    int cTryShip = 0;
    int defaultShipId = 0;
    bool trial = false;
    std::vector<int> unlockedDefaultShipIds;
    std::vector<ShipInfor> datas;
};
