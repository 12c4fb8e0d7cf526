#pragma once

#include <deque>
#include <memory>

#include "core/pools/pool.h"
#include "menu/upgrades/character_panel_ui.h"
#include "menu/upgrades/ui_upgrades_abstract_page.h"

namespace Corvane::Brakkan {

// The reveal of one card, waiting for its turn.
struct CharacterDynamicAnimation {
    Ref<CharacterPanelUI> CharacterPanel;
    float Delay = 0.0f;  // seconds from its start to the next one's turn
    SimpleCallback OnAnimationStarted;
};

// The page on which characters are chosen and upgraded. When it opens it scrolls to each character that has been
// unlocked since, and reveals it.
class UICharactersPanel : public UIUpgradesAbstractPage<CharacterPanelUI, CharacterData> {
public:
    ObjectTemplate stageStarPrefab;

    // True while reveals are playing.
    static bool IsControlBlocked() { return isControlBlocked; }

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    CharacterPanelUI* GetPanel(const CharacterData* character) const override;
    // Whether a character waits to be revealed, or an upgrade can be paid for.
    bool IsAnyActionAvailable() const;

    Object* GetStageStarObject() const { return stageStarPool->GetPooledObject(); }
    static void AddAnimations(const std::vector<CharacterDynamicAnimation>& animations, bool isPrioritize = false);

    void OnDestroy() override;

protected:
    void EnableGamepadButtonTag() override;
    void HidePage(SimpleCallback onFinish) override;
    int SelectedIndex() const override;

private:
    void ResetAnimations();
    void StartAnimations();
    void SetAnimationPlaying(bool isPlaying);
    Routine PlayAnimations();
    Routine ScrollTo(Ref<CharacterPanelUI> panel);

    static inline bool isControlBlocked = false;
    static inline std::deque<CharacterDynamicAnimation> characterDynamicAnimations;  // those not started yet

    std::unique_ptr<Pool> stageStarPool;
    bool isAnimationPlaying = false;
    RoutineHandle animationRoutine;
};

}  // namespace Corvane::Brakkan
