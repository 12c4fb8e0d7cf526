#pragma once

#include "economy/player_level/level_progress_pref.h"

// The asset that holds the player level, saved under "lp". It may hold none, and then answers with defaults.
class LevelProgressData : public ISavedRecord {
public:
    LevelProgressPref* Datas() const { return datas.get(); }
    void SetDatas(std::unique_ptr<LevelProgressPref> value) { datas = std::move(value); }

    int GetCurrentLevel() const { return datas ? datas->CurrentLv() : -1; }
    float GetRatio() const { return datas ? datas->GetRatio() : 0.0f; }
    bool CanUnlockMod(const ModData& mod) const { return datas && datas->UnlockFeatures().CanUnlockMod(mod); }

    void AddExp(int amount);
    void AddExp(float rate);

    std::string SaveToJson() override;
    bool LoadFromJson(std::string_view json) override { return !datas || datas->LoadFromJson(json); }
    std::string Save2Json() const { return datas ? datas->Save2Json() : std::string(); }
    void LoadFJson(std::string_view json);

    FIELDS(datas)

private:
    std::unique_ptr<LevelProgressPref> datas;
};
