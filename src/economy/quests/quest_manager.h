#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/storage/record.h"

namespace Nimbrel {

// A fixed list of quests, each counting one kind of goal. Progress and claims are kept in the preferences. Only the
// hub's handlers report goals, and a claim pays nothing.
class QuestManager : public Component {
public:
    enum class QuestGoals { COMPLETE_MISSION = 0, DESTROY_ENEMY = 1, UPGRADE_HERO = 2, COLLECT_DAILY_REWARDS = 3 };

    struct RewardItem {
        enum class Type { COIN = 0, GEM = 1, BLUE_STONE = 2, KEY = 3 };

        Type type = Type::COIN;
        Sprite icon;
        int count = 0;

        FIELDS(type, icon, count)
    };

    struct Quest {
        int index = 0;  // its position in the list
        QuestGoals goal = QuestGoals::COMPLETE_MISSION;
        int maxValue = 1;
        std::string description;
        RewardItem rewards;

        FIELDS(index, goal, maxValue, description, rewards)
    };

    static inline Ref<QuestManager> instance;

    std::vector<Quest> quests;

    int GetQuestValue(int index) const;
    void SetQuestValue(int index, int value);
    bool IsQuestClaimed(int index) const;
    void ClaimQuest(int index, bool isTrue);

    // Counts one step for every quest with that goal.
    void OnAchieveQuestGoal(QuestGoals goal);
    void ResetAllDailyQuests();

    void OnCreate() override { instance = this; }
};

ENUM_NAMES(QuestManager::QuestGoals, COMPLETE_MISSION, DESTROY_ENEMY, UPGRADE_HERO, COLLECT_DAILY_REWARDS)
ENUM_NAMES(QuestManager::RewardItem::Type, COIN, GEM, BLUE_STONE, KEY)

}  // namespace Nimbrel
