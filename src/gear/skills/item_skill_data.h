#pragma once

#include "economy/items/item.h"
#include "gear/stats/stat_modifier.h"

enum class SkillType { Active, Passive };
ENUM_NAMES(SkillType, Active, Passive)

enum class SkillRankItemType {
    CoolDown,
    FireRate,
    DeltaShot,
    Duration,
    FlatDamage,
    PercentDamage,
    FlatHp,
    PercentHp,
    BulletCount,
    BulletSpeed,
    BulletAimSpeed,
    TimeHoming,
    DelayHoming
};
ENUM_NAMES(SkillRankItemType, CoolDown, FireRate, DeltaShot, Duration, FlatDamage, PercentDamage, FlatHp, PercentHp,
           BulletCount, BulletSpeed, BulletAimSpeed, TimeHoming, DelayHoming)

struct SkillRankItemData {
    std::string Name;
    SkillRankItemType Type = SkillRankItemType::CoolDown;
    StatModifier Value;
    FIELDS(Name, Type, Value)
};

// The numbers of a skill at one rank.
struct SkillRankData {
    std::vector<SkillRankItemData> datas;
    FIELDS(datas)
};

// A skill, and how far the player has come with it. Claiming gives pieces, and enough pieces buy the next rank. Its
// description is a format text, which the kinds fill with the numbers of a rank.
class ItemSkillData : public Item {
public:
    void InitData(int rank = 0, int pieces = 0, bool isNew = false);
    void Claim(int pieces) override;

    int Rank() const { return currentRank; }
    int Amount() const { return amount; }  // pieces
    bool IsOwn() const { return amount > 0 || currentRank > 0; }
    bool IsMaxRank() const;
    bool IsPassive() const { return type == SkillType::Passive; }
    std::string_view TagName() const { return IsPassive() ? "(Passive)" : "(Active)"; }

    int PieceNeedToUpgrade() const;
    bool CanUpgradable() const { return !IsMaxRank() && amount >= PieceNeedToUpgrade(); }
    float GetRatio() const;
    std::string GetAmountDescription() const;
    void Upgrade();
    // Takes the pieces for the next rank.
    void UpdateAmount();

    bool IsEquip() const;
    virtual bool CanApplyTo() const;
    // Makes it the selected skill.
    virtual void ApplyTo();
    // Takes up the numbers of the present rank.
    virtual void ResetData() {}
    virtual void Preload() {}

    // A rank beyond the tables reads as the last. A missing stat is logged, and is 0.
    float GetStat(SkillRankItemType stat) const { return GetStat(stat, currentRank); }
    float GetStat(SkillRankItemType stat, int index) const;
    float GetNextStat(SkillRankItemType stat) const { return GetStat(stat, SaturatingAdd(currentRank, 1)); }
    float GetPrivateStat(SkillRankItemType stat) const;

    // Filled with all the entries of that rank's table, in their order.
    std::string GetDescription(int rank) const;
    std::string GetDescription(bool hasNext) const;
    virtual std::string GetDescriptionByIndex(int index) const;
    std::string GetCurrentDescription() const { return GetDescriptionByIndex(currentRank); }
    // Each number is followed by that of the next rank.
    std::string GetNextDescription() const;

    bool IsNew = false;
    bool canAttack = false;
    FIELDS_AFTER(Item, type, levelUnlock, skillRankData, privateSkillRankData, canAttack)

protected:
    // What goes into the description at a rank. With none, the description is used as it stands.
    virtual std::vector<float> DescriptionArguments(int /*rank*/) const { return {}; }
    std::string Describe(const std::vector<float>& arguments) const;

private:
    SkillType type = SkillType::Active;
    int currentRank = 0;
    int levelUnlock = 0;
    int amount = 0;
    std::vector<SkillRankData> skillRankData;
    std::vector<SkillRankData> privateSkillRankData;
};
