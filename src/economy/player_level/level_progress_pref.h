#pragma once

#include "economy/items/item_stack.h"
#include "economy/player_level/unlock_feature.h"
#include "economy/registry/saved_record.h"

// The player level, which gates the enhancing of gear and ships. It counts from 0, and is not the experience level of
// the progression track.
class LevelProgressPref {
public:
    using UnlockFeature = ::UnlockFeature;

    // What reaching one level takes and pays.
    class ExpProgressInfor {
    public:
        const std::string& Level() const { return level; }
        int Exp() const { return exp; }
        void SetExp(int value) { exp = value; }
        const std::vector<ItemStack>& Rewards() const { return rewards; }
        const std::vector<ItemStack>& GetRewards() const { return rewards; }

        void ClaimReward();
        // Works out the chips among the rewards from the present passive income.
        void RefreshReward();

        FIELDS(level, exp, rewards, chipAfkPoint)

    private:
        std::string level;
        int exp = 0;  // from the level before
        std::vector<ItemStack> rewards;
        int chipAfkPoint = 4;  // hours of passive income
    };

    // One step of the track of progress rewards.
    class LevelProcessReward {
    public:
        const std::vector<ItemStack>& ItemRewards() const { return itemRewards; }
        bool Claimed() const { return claimed; }
        void SetClaim(bool value) { claimed = value; }
        int Wave() const { return wave; }
        int Zone() const { return zone; }
        bool ComingSoon() const { return comingSoon; }

        FIELDS(itemRewards, claimed, wave, zone, comingSoon)

    private:
        std::vector<ItemStack> itemRewards;
        bool claimed = false;
        int wave = 0;
        int zone = 0;
        bool comingSoon = false;
    };

    // The record under "lp".
    struct SaveData {
        int cl = 0;                  // level
        int oe = 0;                  // experience within it
        std::vector<SavedFlag> cls;  // which progress rewards are claimed
        FIELDS(cl, oe, cls)
    };

    // A place on the track of progress rewards. Wave -1 is before its start or past its end.
    struct TrackPoint {
        int wave = -1;
        int zone = 0;
        bool operator==(const TrackPoint&) const = default;
    };

    const std::string& PlayerID() const { return pID; }
    const std::string& PlayerName() const { return pName; }
    LevelProgressPref& SetName(std::string name);

    int CurrentLv() const { return currentLv; }
    int OwnedExp() const { return ownedExp; }
    bool MaxLevel() const;
    const std::vector<ExpProgressInfor>& ExpProgress() const { return expProgress; }
    const UnlockFeature& UnlockFeatures() const { return unlockFeature; }
    bool NewLevelUnlock() const { return newLevelUnlock; }
    void SetNewLevelUnlock(bool status) { newLevelUnlock = status; }
    int PointLevelup() const { return pointLevelup; }
    void SetPointLevelup(int value) { pointLevelup = value; }

    void AddExp(int amount);
    void AddExp(float rate);  // a share of 1500
    int GetExpNextLevel() const;
    bool Upgradeable() const;
    // Takes every level that the experience pays for, with its rewards, and then dispatches OnLevelSystemUp once.
    bool UpgradeLevel();
    // Pays that level's rewards; false when the table has no such level.
    bool GetLevelReward(int level);
    const std::vector<ItemStack>* LevelReward(int level) const;
    int GetMaxExpInLevel() const;
    int GetMaxExpInLevel(int level) const;  // -1 outside the table
    float GetRatio() const;

    std::vector<LevelProcessReward>& Rewards() { return rewards; }
    void SetRewards(std::vector<LevelProcessReward> track) { rewards = std::move(track); }
    // The index of the first unclaimed progress reward, or -1; then its place, and those of its neighbours.
    int GetMinLevelClaimable() const;
    TrackPoint GetCurrentLevelClaimable() const;
    TrackPoint GetPreLevelClaimable() const;
    TrackPoint GetNextLevelClaimable() const;

    std::string SaveToJson() const;
    // Pays nothing. False for an unreadable text, which resets the progress as an empty one does.
    bool LoadFromJson(std::string_view json);
    // A shorter form, which gives only the last claimed progress reward and is not stored anywhere.
    std::string Save2Json() const;
    void LoadFJson(std::string_view json);

    FIELDS(pID, pName, currentLv, ownedExp, expProgress, rewards, unlockFeature)

private:
    std::optional<std::size_t> FindLevel(int level) const;
    int CurrentTrackIndex() const;
    TrackPoint PointAt(int index) const;
    void Restore(const SaveData& saved);

    std::string pID;
    std::string pName;
    int currentLv = 0;
    int ownedExp = 0;  // within the present level
    std::vector<ExpProgressInfor> expProgress;
    std::vector<LevelProcessReward> rewards;
    UnlockFeature unlockFeature;
    bool newLevelUnlock = false;
    int pointLevelup = 1;
};
