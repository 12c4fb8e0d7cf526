/*
 * Names the item ids that code treats specially, next to some time lengths in seconds. Saved
 * inventories store these ids, so changing a number changes which held item the code means by it.
 */
#pragma once

// The items that code refers to. Gear has the ids from 2001 to 2998.
struct ConstantItemID {
    static constexpr int ChipId = 1;
    static constexpr int GemId = 2;
    static constexpr int EnergyId = 3;
    static constexpr int ChipIG = 6;
    static constexpr int MaterialIG = 7;
    static constexpr int GemIG = 8;
    static constexpr int HTicket = 18;
    static constexpr int HCandy = 19;
    static constexpr int XTicket = 20;
    static constexpr int XCandy = 21;
    static constexpr int NormalKey = 111;
    static constexpr int EliteKey = 112;
    static constexpr int BattlePassProgressId = 113;
    static constexpr int RerollId = 114;
    // The inventory treats the whole range from here to RandomMatId as materials, so 905 counts as
    // one too.
    static constexpr int WeaponryMatId = 900;
    static constexpr int ShieldMatId = 901;
    static constexpr int ReatorMatId = 902;
    static constexpr int PropulsionMatId = 903;
    static constexpr int DroneMatId = 904;
    static constexpr int RandomMatId = 906;
};

struct Constant {
    static constexpr int HourToSecond = 3600;
    static constexpr int DayToSecond = 86400;
    // 7 * 86400.
    static constexpr int WeekToSecond = 604800;
    static constexpr int ZoneCount = 10;
};
