/*
 * Describes mods and counts how many times each is held. ModData is the definition, linking to
 * other mods through asset lists, while ModInfor carries the changing stack count. ModInforOf
 * joins the two by pointing at a definition, and IModable gives access to the count without naming
 * the mod's type.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/storage/assets.h"

enum class ModType { Offense, Deffense, Utility, Special };
ENUM_NAMES(ModType, Offense, Deffense, Utility, Special)

enum class ModRarity { Low = 1, Med, High };
ENUM_NAMES(ModRarity, Low, Med, High)

// The definition of a mod, which the player level unlocks. Two are the same mod when their ids are equal.
class ModData {
public:
    using List = std::vector<AssetLink<ModData>>;

    int ModId() const { return modId; }
    ModType Type() const { return type; }
    const std::string& NameMod() const { return nameMod; }
    const std::string& ModDescription() const { return modDescription; }
    Sprite Icon() const { return icon; }
    ModRarity Rarity() const { return rarity; }
    int MaxStack() const { return maxStack; }
    int LevelRequire() const { return levelRequire; }
    const List& RequireMods() const { return requireMods; }
    const List& RequireBetweenMods() const { return requireBetweenMods; }
    const List& NotContainMods() const { return notContainMods; }

    // The bound is inclusive: a requirement of 3 is met at level 3. UnlockFeature::CanUnlockMod
    // does not read this value; it goes by its own table.
    bool HasUnlocked(int curLevelIndex) const { return curLevelIndex >= levelRequire; }
    bool operator==(const ModData& other) const { return modId == other.modId; }

    FIELDS(modId, type, nameMod, modDescription, icon, rarity, maxStack, levelRequire, requireMods, requireBetweenMods,
           notContainMods)

private:
    int modId = 0;
    ModType type = ModType::Offense;
    std::string nameMod;
    std::string modDescription;
    Sprite icon;
    ModRarity rarity = ModRarity::Low;
    int maxStack = 1;
    int levelRequire = 0;
    List requireMods;
    List requireBetweenMods;
    List notContainMods;
};

// How many times a mod is held, which is at least once.
class ModInfor {
public:
    virtual ~ModInfor() = default;

    int CurrentStack() const { return currentStack; }
    // MaxStack is not consulted here, since this base does not know the definition.
    virtual void Upgrade() { ++currentStack; }
    // A count of 1 stays at 1, so downgrading never removes the mod.
    virtual void Downgrade() { currentStack = std::max(1, currentStack - 1); }
    virtual int GetId() const = 0;

private:
    int currentStack = 1;
};

// The same, with the mod's definition.
template <std::derived_from<ModData> T>
class ModInforOf : public ModInfor {
public:
    // Keeps the address and copies nothing, so the definition must outlive this object.
    explicit ModInforOf(const T& data) : modData(&data) {}

    int GetId() const override { return modData->ModId(); }

    const T* modData;
};

class IModable {
public:
    virtual ~IModable() = default;
    // Returns a reference, so an implementer must have a ModInfor to give whenever this is called.
    virtual ModInfor& GetModInfor() = 0;
};
