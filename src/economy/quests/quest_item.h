#pragma once

#include <optional>

#include "economy/quests/data_list.h"
#include "economy/quests/progress_bar.h"
#include "economy/quests/quest_manager.h"
#include "engine/canvas/graphics/image.h"

namespace Nimbrel {

// One quest's row in the quest window: in progress, finished, or claimed.
class QuestItem : public UIBehaviour {
public:
    Ref<Image> BG;
    Ref<Object> ClaimedLabel;
    Ref<Text> DescriptionText;
    Ref<Text> ProgressText;
    Ref<Nimbrel::ProgressBar> ProgressBar;
    Ref<Image> RewardIcon;
    Ref<Text> RewardCountText;
    Ref<Object> GoButton;
    Ref<Object> ClaimButton;
    Color ClaimedColor = kWhite;

    // Shows the quest of `options.index`.
    void SetData(const UIBehaviourOptions& options) override;
    void _Refresh();
    const std::optional<QuestManager::Quest>& GetQuest() const { return _quest; }

    void OnClickGoButton();
    void OnClickClaimButton();

private:
    std::optional<QuestManager::Quest> _quest;
};

}  // namespace Nimbrel
