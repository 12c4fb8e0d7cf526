#pragma once

#include "gear/screens/staged_frame.h"
#include "gear/screens/stat_rows.h"

class GearUpgradeItemContainer;

// What a fusion has made of its key: the piece, its old and new rarity, and its stats. Closing it closes the fusion.
class GearUpgradeSuccesPanel : public StagedFrame {
public:
    Ref<Image> frame;
    Ref<Image> icon;
    Ref<Image> oldTag;
    Ref<Image> newTag;
    Ref<Text> oldTagName;
    Ref<Text> newTagName;
    Ref<Transform> rankPoint;
    Ref<Transform> rankTrans;
    std::vector<Ref<Graphic>> glowEffect;  // takes the new rarity's colour
    std::vector<Ref<GearDetailItemStat>> gearDetailItemStats;

    // The key has gained its rank already.
    void InitData(GearUpgradeItemContainer& container, const GearPtr& key);

protected:
    std::vector<Stage> Stages() const override { return {{*topTrans, *topPoint}, {*rankTrans, *rankPoint}}; }
    void Close() override;

private:
    void ShowStats(const GearSoftData& key);

    Ref<GearUpgradeItemContainer> gearUpgradeItemContainer;
};
