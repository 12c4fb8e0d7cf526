/*
 * Lists the quests and answers the clicks that their rows pass up. A claim is recorded, its reward
 * is shown in a panel, and the list is rebuilt; a timed routine later hides the panel.
 */
#include "economy/quests/quest_window.h"

#include "engine/animation/animator.h"
#include "engine/scene/log.h"

namespace Nimbrel {

void QuestWindow::_LoadItemsList() {
    if (!DataList) return;
    DataList->Clear();
    DataListOptions options;
    options.prefab = QuestItemPrefab;
    for (const QuestManager::Quest& quest : QuestManager::instance->quests) {
        options.list.emplace_back().index = quest.index;
    }
    DataList->SetData(options);
}

void QuestWindow::GoQuest(const QuestItem& item) {
    const auto& quest = item.GetQuest();
    if (!quest) return;
    Log::Info(EnumName(quest->goal));
    Log::Info("You can add your own logic here!");
}

void QuestWindow::ClaimQuest(const QuestItem& item) {
    const auto& quest = item.GetQuest();
    if (!quest) return;
    // Must precede the reload below, because the rows read the stored claim as they redraw.
    QuestManager::instance->ClaimQuest(quest->index, true);
    _ShowRewardClaiming(quest->rewards);
    // Comes last, since it reassigns the row's quest, to which `quest` refers.
    _LoadItemsList();
}

void QuestWindow::_ShowRewardClaiming(const QuestManager::RewardItem& reward) {
    if (RewardClaimingPanel) {
        RewardClaimingPanel->SetActive(true);
        RewardClaimingIcon->SetSprite(reward.icon);
        RewardClaimingCount->SetText(fmt::format("x{}", reward.count));
        if (auto* animator = RewardClaimingPanel->GetComponent<Animator>()) animator->Play("clip");
    }
    // Without this, an earlier timer would hide a newer reward too soon: after claims at 0 and 2
    // seconds, the second would vanish at 3.3 instead of 5.3.
    claiming.Stop();
    claiming = StartRoutine(EndRewardClaiming());
}

Routine QuestWindow::EndRewardClaiming() {
    constexpr float kShownSeconds = 3.3f;
    co_await Seconds(kShownSeconds);
    HideRewardClaiming();
    Log::Info("Reward claimed. You can do your own logic here!");
}

void QuestWindow::HideRewardClaiming() {
    if (RewardClaimingPanel) RewardClaimingPanel->SetActive(false);
}

}  // namespace Nimbrel
