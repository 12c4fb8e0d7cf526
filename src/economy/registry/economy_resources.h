#pragma once

class Inventory;
class ItemDatabase;
class LevelProgressData;

// The half of the GameResources registry that items and the player level need themselves. Higher layers reach it
// through GameResources::Instance().
class EconomyResources {
public:
    static Inventory& GetInventory();
    static ItemDatabase& GetItemDatabase();
    static LevelProgressData& LevelProgress();

    // The passive income of the player's level, as of the last refresh.
    static float ChipPerSecond() { return chipPerSecond; }
    static float MaterialPerSecond() { return materialPerSecond; }
    static void RefreshChipMaterialPerHour();

private:
    static inline float chipPerSecond = 0.0f;
    static inline float materialPerSecond = 0.0f;
};
