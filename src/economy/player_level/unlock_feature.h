/*
 * Holds the player levels at which features open and tells whether a level is high enough. The
 * feature checks depend only on their argument and a stored threshold, whereas CanUnlockMod
 * fetches the player's level itself through EconomyResources. Mods are not given thresholds of
 * their own here but are grouped in entries by level.
 */
#pragma once

#include "economy/player_level/mod_data.h"

// The player levels at which features open. It only compares: each caller chooses the level that it passes.
class UnlockFeature {
public:
    // The order of entries matters. A mod listed at level 5 and again later at level 3 opens at 5,
    // because the search stops at the first entry that lists it. Likewise, of two entries with the
    // same level, GetUnlockMods returns only the first one's list.
    struct UnlockMods {
        int levelUnlock = 0;
        ModData::List modIDs;
        FIELDS(levelUnlock, modIDs)
    };

    // Inclusive, as are the checks below: a threshold of 5 refuses level 4 and accepts 5. The -1
    // that LevelProgressData gives without progress fails even a threshold of 0.
    bool CanUnlockAbility(int level) const { return level >= levelUnlockAbility; }
    bool CanUnlockShop(int level) const { return level >= levelUnlockShop; }
    bool CanUnlockDalyLogin(int level) const { return level >= levelUnlockDalyLogin; }
    bool CanUnlockEnhanceShip(int level) const { return level >= levelUnlockEnhanceShip; }
    bool CanUnlockEnhanceGear(int level) const { return level >= levelUnlockEnhanceGear; }
    bool CanUnlockInfinityMode(int level) const { return level >= levelUnlockInfinityMode; }
    bool CanUnlockChest(int level) const { return level >= levelUnlockChest; }
    bool CanUnlockGearSlotItem(int level) const { return level >= levelUnlockGearSlotItem; }
    // Independent of the threshold for drone 1 itself, so either can open before the other.
    bool CanUnlockGearSlotDrone1(int level) const { return level >= levelUnlockGearSlotDrone1; }
    bool CanUnlockGearSlotDrone2(int level) const { return level >= levelUnlockGearSlotDrone2; }
    // Each ship has its own threshold, and nothing here makes ship 2 open before ship 3.
    bool CanUnlockUnlockShip2(int level) const { return level >= levelUnlockShip2; }
    bool CanUnlockUnlockShip3(int level) const { return level >= levelUnlockShip3; }
    bool CanUnlockUnlockShip4(int level) const { return level >= levelUnlockShip4; }
    bool CanUnlockUnlockShip5(int level) const { return level >= levelUnlockShip5; }
    bool CanUnlockUnlockShip6(int level) const { return level >= levelUnlockShip6; }
    bool CanUnlockDrone1(int level) const { return level >= levelUnlockDrone1; }
    bool CanUnlockDrone2(int level) const { return level >= levelUnlockDrone2; }

    int GetlevelUnlockAbility() const { return levelUnlockAbility; }
    int GetlevelUnlockShop() const { return levelUnlockShop; }
    int GetlevelUnlockDalyLogin() const { return levelUnlockDalyLogin; }
    int GetlevelUnlockInfinityMode() const { return levelUnlockInfinityMode; }
    int GetLevelUnlockEnhanceGear() const { return levelUnlockEnhanceGear; }
    int GetLevelUnlockShip2() const { return levelUnlockShip2; }
    int GetLevelUnlockShip3() const { return levelUnlockShip3; }
    int GetLevelUnlockShip4() const { return levelUnlockShip4; }
    int GetLevelUnlockShip5() const { return levelUnlockShip5; }
    int GetLevelUnlockShip6() const { return levelUnlockShip6; }

    // The mods that open at exactly that level, or null.
    const ModData::List* GetUnlockMods(int level) const;
    // By the player's present level and the first entry that lists the mod; false when none does.
    bool CanUnlockMod(const ModData& mod) const;

    // A new threshold belongs in this list as well as among the members.
    FIELDS(levelUnlockAbility, levelUnlockShop, levelUnlockDalyLogin, levelUnlockEnhanceShip, levelUnlockEnhanceGear,
           levelUnlockInfinityMode, levelUnlockChest, levelUnlockGearSlotItem, levelUnlockGearSlotDrone1,
           levelUnlockGearSlotDrone2, levelUnlockShip2, levelUnlockShip3, levelUnlockShip4, levelUnlockShip5,
           levelUnlockShip6, levelUnlockDrone1, levelUnlockDrone2, unlockMode)

private:
    // A threshold left at 0 is open from the first level, since levels count from 0.
    int levelUnlockAbility = 0;
    int levelUnlockShop = 0;
    int levelUnlockDalyLogin = 0;
    int levelUnlockEnhanceShip = 0;
    int levelUnlockEnhanceGear = 0;
    int levelUnlockInfinityMode = 0;
    int levelUnlockChest = 0;
    int levelUnlockGearSlotItem = 0;
    int levelUnlockGearSlotDrone1 = 0;
    int levelUnlockGearSlotDrone2 = 0;
    int levelUnlockShip2 = 0;
    int levelUnlockShip3 = 0;
    int levelUnlockShip4 = 0;
    int levelUnlockShip5 = 0;
    int levelUnlockShip6 = 0;
    int levelUnlockDrone1 = 0;
    int levelUnlockDrone2 = 0;
    // While this is empty, CanUnlockMod refuses every mod.
    std::vector<UnlockMods> unlockMode;
};
