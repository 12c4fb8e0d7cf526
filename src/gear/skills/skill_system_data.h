#pragma once

#include "economy/registry/saved_record.h"
#include "engine/storage/assets.h"
#include "gear/skills/item_skill_data.h"

// A pack of skill pieces: its price, and how many it may hold.
class SkillsPackData {
public:
    struct RewardRate {
        int RewardCount = 0;
        float Rate = 0.0f;  // the highest roll, out of 100, that still gives this entry
        FIELDS(RewardCount, Rate)
    };

    const ItemStack& Price() const { return price; }
    // Forced, it is the last and largest entry.
    int GetRewardCount(bool forceX10) const;

    FIELDS(price, rewardRate)

private:
    ItemStack price;
    std::vector<RewardRate> rewardRate;
};

// All skills, the selected one, and the packs that their pieces come in. It has a saved form but is not saved.
class SkillSystemData : public ISavedRecord {
public:
    struct SkillsUpgradeInfor {
        int Rank = 0;
        int Piece = 0;
        FIELDS(Rank, Piece)
    };

    // The lists follow the order of AllSkills.
    struct SaveData {
        int ssi = -1;        // the selected skill's id
        int x10 = 0;         // rolls until the large pack
        std::vector<int> r;  // ranks
        std::vector<int> a;  // pieces
        std::vector<SavedFlag> isNew;
        FIELDS(ssi, x10, r, a, isNew)
    };

    static constexpr int kRollsPerLargePack = 10;

    // Takes the skills from the collector, and selects none.
    void Reload();

    void AddSkill(ItemSkillData* skill) { skillSelected = skill; }
    void RemoveSkill() { skillSelected = nullptr; }
    void RemoveAllSkill() { RemoveSkill(); }
    // A selected skill that the player does not own is dropped first.
    ItemSkillData* GetSkillSelected();
    bool HasSkill() const { return skillSelected != nullptr; }
    bool IsPassive() const { return skillSelected && skillSelected->IsPassive(); }
    int GetSkillSelectedId() const { return skillSelected ? skillSelected->Id() : -1; }
    std::string GetSkillSelectName() const { return skillSelected ? skillSelected->Name() : ""; }
    std::string GetSkillSelectDescription() const { return skillSelected ? skillSelected->Description() : ""; }
    Sprite GetSkillSelectIcon() const { return skillSelected ? skillSelected->Icon() : Sprite(); }
    float GetTimeCooldown() const;  // seconds
    void ApplyTo();

    int GetPieceNeedToUpgrade(int rank) const;
    bool UpgradeableAnySkill() const;

    const SkillsPackData& Pack() const { return pack; }
    // Rolls left until the large pack, the next one included.
    int Getx10In() const { return getx10In; }
    void UpdateGetX10In() { getx10In = getx10In > 1 ? getx10In - 1 : kRollsPerLargePack; }
    int GetRewardCount() const { return pack.GetRewardCount(getx10In == 1); }
    ItemSkillData* GetRandomSkill() const;
    void ClaimReward(const Item& item, int count);

    std::string SaveToJson() override { return ToJson(Snapshot()); }
    bool LoadFromJson(std::string_view json) override;
    // The same under other keys.
    std::string Save2Json() const;
    void LoadFJson(std::string_view json);

    std::vector<ItemSkillData*> AllSkills;

    FIELDS(getx10In, allSkills, pieceNeedToUpgrade, pack)
    void AfterRead(Archive& /*archive*/) { Reload(); }

private:
    ItemSkillData* FindSkill(int id) const;
    SaveData Snapshot() const;
    void Restore(const SaveData& saved);

    int getx10In = kRollsPerLargePack;
    AssetLink<ItemCollector> allSkills;
    std::vector<SkillsUpgradeInfor> pieceNeedToUpgrade;  // by rank
    SkillsPackData pack;
    ItemSkillData* skillSelected = nullptr;
};
