/*
 * Routes button presses to the daily rewards window, the wheel window and the quest manager. The
 * window buttons switch windows off and on through the two show methods, while the quest buttons
 * only report a goal or ask for a reset. The links to both windows must be set before any handler
 * that uses them runs.
 */
#include "economy/hub/main.h"

#include "economy/daily/daily_rewards_window.h"
#include "economy/quests/quest_manager.h"
#include "economy/wheel/spin_wheel_controller.h"
#include "platform/audio/audio_controller.h"

using Corvane::AudioController;

namespace Nimbrel {

void Main::ShowDailyRewardsWindow(bool isShown) {
    DailyRewardsWindow->SetActive(isShown);
}

void Main::ShowSpinWheelWindow(bool isShown) {
    SpinWheelWindow->SetActive(isShown);
}

// One window closes before the other opens, as each takes the gamepad and gives it back.
void Main::OnClickDailyRewardsButton() {
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
    ShowSpinWheelWindow(false);
    ShowDailyRewardsWindow(true);
}

void Main::OnClickSpinwheelButton() {
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
    ShowDailyRewardsWindow(false);
    ShowSpinWheelWindow(true);
}

// Both windows are closed, whichever was open, before the quest request is passed on.
void Main::OnClickQuestButton() {
    ShowDailyRewardsWindow(false);
    ShowSpinWheelWindow(false);
    ShowQuestWindow(true);
}

void Main::OnClickCollectDailyRewards() {
    ShowDailyRewardsWindow(true);
}

// Needs the quest manager's instance to exist already, as do the other quest handlers below.
void Main::OnClickFinishMission() {
    QuestManager::instance->OnAchieveQuestGoal(QuestManager::QuestGoals::COMPLETE_MISSION);
}

void Main::OnClickKillEnemy() {
    QuestManager::instance->OnAchieveQuestGoal(QuestManager::QuestGoals::DESTROY_ENEMY);
}

void Main::OnClickUpgradeHero() {
    QuestManager::instance->OnAchieveQuestGoal(QuestManager::QuestGoals::UPGRADE_HERO);
}

void Main::OnClickResetQuest() {
    QuestManager::instance->ResetAllDailyQuests();
}

void Main::OnClickResetDailyRewardsButton() {
    DailyRewardsWindow->ResetProgress();
}

}  // namespace Nimbrel
