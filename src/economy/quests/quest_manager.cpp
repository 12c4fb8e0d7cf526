/*
 * Keeps each quest's progress and claim as integers in the preferences, under keys made from its
 * index, and leaves the quest list itself unchanged.
 */
#include "economy/quests/quest_manager.h"

#include <fmt/format.h>

#include "engine/storage/preferences.h"

namespace Nimbrel {
namespace {

std::string ValueKey(int index) {
    // Index 3 gives "quest_value_3", so renumbering a quest detaches it from its stored progress.
    return fmt::format("quest_value_{}", index);
}

std::string ClaimedKey(int index) {
    return fmt::format("quest_claimed_{}", index);
}

}  // namespace

int QuestManager::GetQuestValue(int index) const {
    return Preferences::GetInt(ValueKey(index));
}

void QuestManager::SetQuestValue(int index, int value) {
    Preferences::SetInt(ValueKey(index), value);
}

bool QuestManager::IsQuestClaimed(int index) const {
    return Preferences::GetInt(ClaimedKey(index)) == 1;
}

void QuestManager::ClaimQuest(int index, bool isTrue) {
    Preferences::SetInt(ClaimedKey(index), isTrue ? 1 : 0);
}

void QuestManager::OnAchieveQuestGoal(QuestGoals goal) {
    for (const Quest& quest : quests) {
        if (quest.goal != goal) continue;
        // Stops at maxValue: with a maximum of 5, progress goes from 4 to 5 and then stays.
        SetQuestValue(quest.index, Clamp(SaturatingAdd(GetQuestValue(quest.index), 1), 0, quest.maxValue));
    }
}

void QuestManager::ResetAllDailyQuests() {
    for (const Quest& quest : quests) {
        SetQuestValue(quest.index, 0);
        // Clears the claim too, so the quest can be claimed again.
        ClaimQuest(quest.index, false);
    }
}

}  // namespace Nimbrel
