#pragma once

#include "economy/items/item_stack.h"
#include "gear/stats/stat_event.h"

// A bonus that a ship has from some level on.
struct ShipSpecialInfo {
    struct ShipSpecialValue {
        EventKey::StatEvent statEvent = EventKey::StatEvent::None;
        StatModifier Value;
        FIELDS(statEvent, Value)
    };

    std::string GetValue() const;        // "25"
    std::string GetDescription() const;  // "+25% Attack"

    int Level = 1;  // as it is shown, from 1
    std::string Prefix;
    std::string Suffix;
    std::string Description;
    std::vector<ShipSpecialValue> SpecialValue;
    FIELDS(Level, Prefix, Suffix, Description, SpecialValue)
};

// A level at which a ship changes its look.
struct ShipEvolutionary {
    int Level = 0;                // as it is shown, from 1
    bool EvolutionState = false;  // the change has been shown to the player
    FIELDS(Level, EvolutionState)
};

// One ship of the catalogue, and how far the player has come with it. Levels count from 0 here, and every twentieth
// level as shown begins a new stage.
class ShipInfor {
public:
    struct ShipLevelInfor {
        StatModifier Attack;
        StatModifier HP;
        ItemStack Price;  // of reaching this level; at level 0, of the ship
        FIELDS(Attack, HP, Price)
    };

    static constexpr int kLevelsPerStage = 20;

    int ID() const { return id; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Description() const { return description; }
    void SetDescription(std::string value) { description = std::move(value); }
    const std::string& ExtDescription() const { return extDescription; }
    void SetExtDescription(std::string value) { extDescription = std::move(value); }
    Color TrailColor() const { return trailColor; }
    bool ComingSoon() const { return comingSoon; }

    const std::vector<Sprite>& Icons() const { return icons; }
    Sprite ExtIcon() const { return extIcon; }  // the emblem of its specials
    Sprite GetIcon() const;                     // of the present stage
    Sprite GetOldIcon() const;                  // of the stage before

    bool Unlocked() const { return unlocked; }
    void SetUnlocked(bool value) { unlocked = value; }
    void SetUnlock() { unlocked = true; }
    void SetUnlock(int level);
    int CanUnlockLevel() const { return canUnlockLevel; }
    void SetCanUnlockLevel(int value) { canUnlockLevel = value; }
    bool CanUnlock(int playerLevel) const { return unlocked || playerLevel >= canUnlockLevel; }
    // It has been picked in the list.
    bool IsOpenChecked() const { return isOpenChecked; }
    void SetIsOpenChecked(bool value) { isOpenChecked = value; }
    // The ship screen has been opened.
    bool IsSeeChecked() const { return isSeeChecked; }
    void SetIsSeeChecked(bool value) { isSeeChecked = value; }

    const std::vector<ShipLevelInfor>& Levels() const { return levels; }
    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int level);  // kept within the table
    bool IsMax() const;
    // One level up; false at the top.
    bool Enhance();

    float GetCurrentAttack() const;
    float GetCurrentHP() const;
    // The same with the player's passives.
    int GetDamage() const;
    int GetHP() const;
    // What the step from `level` to the next adds.
    float GetNextAttackInc(int level) const;
    float GetNextHPInc(int level) const;

    int GetPrice(int level) const;
    int GetCurrency(int level) const;  // an item id
    Sprite GetPriceIcon(int level) const;
    Sprite GetUnlockIcon() const { return GetPriceIcon(0); }

    // A ship that is tried out of a pack shows its last stage and the numbers of level 80.
    void SetShipPackTrial(bool status) { shipPackTrial = status; }
    int GetTrialDamage() const;
    int GetTrialHp() const;

    const std::vector<ShipSpecialInfo>& ShipSpecial() const { return shipSpecial; }
    // The last special that the ship's level has reached, or null.
    const ShipSpecialInfo* GetCSpecial() const;
    std::string GetCurrentSpecialText() const;

    std::vector<ShipEvolutionary>& ShipEvolutionaries() { return shipEvolutionaries; }
    // The first stage that has not been shown, or null.
    ShipEvolutionary* GetShipEvolution();
    // The next level reaches that stage.
    bool CheckEnvoluration() const;

    // The progress alone, leaving out what is as usual.
    std::string Save2Json() const;
    void LoadFJson(std::string_view json);

    FIELDS(id, name, description, extDescription, icon, icons, extIcon, canUnlockLevel, currentLevel, unlocked,
           comingSoon, levels, isOpenChecked, isSeeChecked, shipSpecial, shipEvolutionaries, trailColor)

private:
    int Stage() const { return (currentLevel + 1) / kLevelsPerStage; }
    const ShipLevelInfor& LevelAt(int level) const;
    const ShipLevelInfor& TrialLevel() const;

    int id = 0;
    std::string name;
    std::string description;
    std::string extDescription;
    Sprite icon;
    std::vector<Sprite> icons;  // by stage
    Sprite extIcon;
    int canUnlockLevel = 0;
    int currentLevel = 0;
    bool unlocked = true;
    bool comingSoon = false;
    std::vector<ShipLevelInfor> levels;
    bool isOpenChecked = false;
    bool isSeeChecked = false;
    std::vector<ShipSpecialInfo> shipSpecial;
    std::vector<ShipEvolutionary> shipEvolutionaries;
    Color trailColor;
    bool shipPackTrial = false;
};
