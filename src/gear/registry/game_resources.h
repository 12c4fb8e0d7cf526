#pragma once

#include "economy/registry/cache_loader.h"
#include "economy/registry/economy_resources.h"

class GearInventory;
class ShipData;
class SkillSystemData;

namespace Gear_Data {
class GearData;
}

// The registry of the data assets behind items, gear, ships, skills and the player level. Each is read from
// assets/data/resources/ at its first use, and lasts as long as the program.
//
//     GameResources::Instance().GetGearInventory().Add(2001, 0);
//     GameResources::Instance().GetInventory().GetItem(ConstantItemID::GemId)->Amount();
class GameResources : public EconomyResources {
public:
    class RankGearProbability {
    public:
        int Rank() const { return rank; }
        int GetPercent() const { return probability; }

        FIELDS(rank, probability)

    private:
        int rank = 0;
        int probability = 0;
    };

    static GameResources& Instance();

    // GetInventory, GetItemDatabase and LevelProgress come from the base class.
    GearInventory& GetGearInventory();
    Gear_Data::GearData& GetGearData();
    ShipData& GetShipData();
    SkillSystemData& GetSkillSystemData();

    const std::vector<RankGearProbability>& NormalData() const { return normalData; }
    const std::vector<RankGearProbability>& SpecialData() const { return specialData; }

    // Starts and stops following the player level.
    void Assign();
    void Unassign();
    // Nothing has to be read again, or done at the start of a game.
    void Reload() {}
    static void OnStartGame() {}

    void Claim(int id, int rank);
    // For developers: replaces the owned gear by one of each piece, and ten twins to fuse, at rank `indexGear`.
    void AddGear();

    int indexGear = 0;
    FIELDS(normalData, specialData, indexGear)

private:
    static inline GameResources* instance = nullptr;

    CacheLoader<GearInventory> gearInventory{"GearInventory"};
    CacheLoader<ShipData> shipData{"ShipData"};
    CacheLoader<Gear_Data::GearData> gearData{"GearData"};
    CacheLoader<SkillSystemData> skillSystemData{"SkillSystemData"};
    std::vector<RankGearProbability> normalData;
    std::vector<RankGearProbability> specialData;
};
