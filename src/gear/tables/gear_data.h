/*
 * Holds the lookup tables that describe gear in general: the rarities, the icons of the types and
 * the stats by rank. GearData bundles them and hands them out as const references, so readers
 * share one copy, and a reference lasts no longer than its table.
 */
#pragma once

#include "engine/render/sprite.h"
#include "gear/tables/stat_tables.h"

namespace Gear_Data {

enum class GearType { All, Weapon, Chest, Boot, Head };
ENUM_NAMES(GearType, All, Weapon, Chest, Boot, Head)

enum class Rarety { Basic, Common, Rare, Elite, Legend };
// The order matters too: GearHardData::GetIcon compares a rank with the number of Elite, which is
// 3.
ENUM_NAMES(Rarety, Basic, Common, Rare, Elite, Legend)

// The name and the look of one rank.
class RaretyData {
public:
    // A stored field; GearHardData::GetRarety goes by the position in the table and does not look
    // at it.
    int Index() const { return index; }
    const std::string& NameRarety() const { return nameRarety; }
    Color GetColor() const { return color; }
    Sprite Frame() const { return frame; }  // the tile behind a piece's icon
    const std::string& TagName() const { return tagName; }
    Rarety Type() const { return type; }

    FIELDS(index, nameRarety, color, frame, tagName, type)

private:
    int index = 0;
    std::string nameRarety;
    Color color;
    Sprite frame;
    std::string tagName;
    Rarety type = Rarety::Basic;
};

// The rarities, by rank.
class GearRaretyData {
public:
    const std::vector<RaretyData>& GetRaretyData() const { return raretyData; }

    FIELDS(raretyData)
    void AfterRead(Archive& archive) const { archive.Require(!raretyData.empty(), "at least one rarity"); }

private:
    // The position is the rank, so reordering the entries changes the rarity of existing ranks. It
    // must not be empty, because GetRarety falls back on the last entry.
    std::vector<RaretyData> raretyData;
};

// The icon of each type of gear.
class GearTypeData {
public:
    struct GearTypeInfor {
        GearType type = GearType::All;
        Sprite icon;
        FIELDS(type, icon)
    };

    // Gives an empty Sprite for a type that is not in the table.
    Sprite GetGearType(GearType type) const;

    FIELDS(data)

private:
    // Searched from the front, so of two entries for a type the first one counts.
    std::vector<GearTypeInfor> data;
};

// The tables that all gear shares.
class GearData {
public:
    const GearRaretyData& GetGearRaretyData() const { return gearRaretyData; }
    const RankStatData& GetRankStatData() const { return rankStatData; }
    const GearTypeData& GetGearTypeData() const { return gearTypeData; }

    FIELDS(gearRaretyData, rankStatData, gearTypeData)

private:
    GearRaretyData gearRaretyData;
    RankStatData rankStatData;
    GearTypeData gearTypeData;
};

}  // namespace Gear_Data
