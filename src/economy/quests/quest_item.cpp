/*
 * Shows a quest's row from its own copy of the quest and the progress and claim that QuestManager
 * stores. SetData takes the copy and _Refresh redraws the row, while clicks are passed up to the
 * enclosing QuestWindow.
 */
#include "economy/quests/quest_item.h"

#include <fmt/format.h>

#include "economy/quests/quest_window.h"

namespace Nimbrel {

void QuestItem::SetData(const UIBehaviourOptions& options) {
    UIBehaviour::SetData(options);
    // The index serves as a position in the list, and at() throws when it is out of range.
    _quest = QuestManager::instance->quests.at(options.index);
    _Refresh();
}

void QuestItem::_Refresh() {
    if (!_quest) return;
    DescriptionText->SetText(_quest->description);
    if (RewardIcon && RewardCountText) {
        RewardIcon->SetSprite(_quest->rewards.icon);
        RewardCountText->SetText(std::to_string(_quest->rewards.count));
    }

    const int value = QuestManager::instance->GetQuestValue(_quest->index);
    const int max = _quest->maxValue;
    if (ProgressText && ProgressBar) {
        ProgressText->SetText(fmt::format("{}/{}", value, max));
        // The 100.0 avoids integer division and overflow: 3 of 8 gives 37. A maximum of 0 shows as
        // full instead of dividing by zero.
        ProgressBar->SetProgress(max > 0 ? TruncateToInt(100.0 * value / max) : 100);
    }

    const bool isClaimed = QuestManager::instance->IsQuestClaimed(_quest->index);
    if (GoButton && ClaimButton) {
        GoButton->SetActive(value != max && !isClaimed);
        ClaimButton->SetActive(value >= max && !isClaimed);
    }
    if (ProgressBar) ProgressBar->SetActive(!isClaimed);
    ClaimedLabel->SetActive(isClaimed);
    BG->SetColor(isClaimed ? ClaimedColor : kWhite);
}

void QuestItem::OnClickGoButton() {
    if (auto* window = Up<QuestWindow>()) window->GoQuest(*this);
}

void QuestItem::OnClickClaimButton() {
    if (auto* window = Up<QuestWindow>()) window->ClaimQuest(*this);
}

}  // namespace Nimbrel
