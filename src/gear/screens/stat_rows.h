#pragma once

#include "gear/screens/gear_ui.h"

// One secondary stat of a piece, with what the next rank makes of it.
class GearDetailItemStat : public Component {
public:
    Ref<Text> currentValueText;
    Ref<Text> nextValueText;
    Ref<Object> arrow;
    Ref<Object> background;  // marks a stat that has just been gained

    // Without a stat it shows question marks.
    void UpdateUI(const Gear_Data::RankStat* rankStat, int rank, bool isMaxRank, bool isNew, float alpha = 1.0f);
    void SetArrowStatus(bool isShown) { arrow->SetActive(isShown); }
    void SetNewItemStatus(bool isNew) { background->SetActive(isNew); }
    void SetData(const Gear_Data::RankStat* rankStat) { data = rankStat; }

private:
    const Gear_Data::RankStat* data = nullptr;
};

// One primary stat of a piece, with what the next level makes of it. It pulses when a piece is enhanced.
class GearDetailItemStatsPrimary : public Component {
public:
    float timeScaleText = 0.2f;  // seconds
    Ref<Text> currentValueText;
    Ref<Text> nextValueText;
    Ref<Object> arrow;

    // `level` counts from 1. The view of a success has no next level.
    void UpdateUI(const Gear_Data::LevelStatData& stat, int level, bool isSuccess);
    static std::string GetIncreaseValue(const StatModifier& increase);

    void OnCreate() override;

private:
    void PulseTexts();
};

// A row for each primary stat of a piece.
class GearDetailLayoutStatsPrimary : public Component {
public:
    ObjectTemplate itemPrefab;  // carries a GearDetailItemStatsPrimary

    void UpdateUI(const GearSoftData& gear, bool isSuccess);

private:
    std::vector<Ref<GearDetailItemStatsPrimary>> items;
};

// A secondary stat's row that can be picked out as new after it has been shown.
class GearDetailItemStatsSecondary : public GearDetailItemStat {
public:
    void StyleAsNew();
};

// A row for each secondary stat of a piece. After a while the last one is picked out as new.
class GearDetailLayoutStatsSecondary : public Component {
public:
    ObjectTemplate itemPrefab;  // carries a GearDetailItemStatsSecondary

    void UpdateUI(const GearSoftData& gear, int level);

private:
    std::vector<Ref<GearDetailItemStatsSecondary>> items;
};
