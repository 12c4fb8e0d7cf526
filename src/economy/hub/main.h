#pragma once

#include "engine/scene/object.h"

namespace Nimbrel {

class DailyRewardsWindow;
class SpinWheelController;

// The hub of the daily rewards, the wheel and the quests: a scene's buttons call its handlers.
class Main : public Component {
public:
    static inline Ref<Main> instance;

    Ref<Nimbrel::DailyRewardsWindow> DailyRewardsWindow;
    Ref<SpinWheelController> SpinWheelWindow;

    void ShowDailyRewardsWindow(bool isShown);
    void ShowSpinWheelWindow(bool isShown);
    // The hub knows no quest window and no menu, so these three do nothing.
    void ShowQuestWindow(bool /*isShown*/) {}
    void ShowMainMenu() {}
    void OnClickNextButton() {}

    void OnClickDailyRewardsButton();
    void OnClickSpinwheelButton();
    void OnClickQuestButton();
    void OnClickCollectDailyRewards();

    // For trying the quests and the daily rewards out. The menu has no buttons for them.
    void OnClickFinishMission();
    void OnClickKillEnemy();
    void OnClickUpgradeHero();
    void OnClickResetQuest();
    void OnClickResetDailyRewardsButton();

    void OnCreate() override { instance = this; }
};

}  // namespace Nimbrel
