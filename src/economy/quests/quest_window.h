#pragma once

#include "economy/quests/quest_item.h"

namespace Nimbrel {

// Lists the quests. Claiming one records the claim and shows its reward, without paying it.
class QuestWindow : public Component {
public:
    static inline Ref<QuestWindow> instance;

    ObjectTemplate QuestItemPrefab;
    Ref<Nimbrel::DataList> DataList;
    Ref<Object> RewardClaimingPanel;  // with an animator that has the state "clip"
    Ref<Image> RewardClaimingIcon;
    Ref<Text> RewardClaimingCount;

    // Whoever shows the window, or reports a goal while it is open, calls one of these.
    void Init() { _LoadItemsList(); }
    void Refresh() { _LoadItemsList(); }

    void GoQuest(const QuestItem& item);
    void ClaimQuest(const QuestItem& item);
    void _ShowRewardClaiming(const QuestManager::RewardItem& reward);
    void HideRewardClaiming();
    // Does nothing: whoever shows the window also hides it.
    void Close() {}

    void OnCreate() override { instance = this; }
    void OnDisable() override { HideRewardClaiming(); }

private:
    void _LoadItemsList();
    Routine EndRewardClaiming();

    RoutineHandle claiming;
};

}  // namespace Nimbrel
