#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/controls/button.h"

class LockbarNotify;

// The main menu's four panels, which slide in from the side one at a time. The last two stay locked until the player
// has abilities and gear. The hide-all button leads home, where the city may be waiting to be built.
class PanelManager : public Component {
public:
    static constexpr int kRewardsPanel = 0;
    static constexpr int kTrackPanel = 1;
    static constexpr int kAbilityPanel = 2;
    static constexpr int kEquipmentPanel = 3;
    static constexpr int kNoPanel = -1;

    struct PanelData {
        Ref<Button> button;
        Ref<RectTransform> panel;
        Ref<RectTransform> extraIcon;  // the button's highlight; optional
        bool isLocked = false;
    };

    static inline Ref<PanelManager> instance;  // the last one created

    std::vector<PanelData> panels;
    Ref<Button> hideAllButton;
    Ref<RectTransform> hideAllExtra;
    float transitionDuration = 0.6f;    // seconds
    float offScreenDistance = 2000.0f;  // canvas units
    float extraIconXScale = 1.4f;
    int currentIndex = kNoPanel;
    Ref<Transform> AbilityContainer;  // where the list of abilities is built
    Ref<Object> LockEquip;
    Ref<Object> LockAbility;
    Ref<Object> IconEquip;
    Ref<Object> IconAbility;
    Ref<LockbarNotify> lockbar;

    void ShowPanelByIndex(int newIndex);
    void HideAllPanels();

    // These work the lock of a panel out again.
    void UpgradeImageAbility();
    void UpgradeImageEquip();

    void AnimateExtra(RectTransform* icon, bool active) const;
    void DeactivateAllExtraIcons() const;
    void ShowLockBarNotify(std::string_view message);
    void PlaySound();

    void OnCreate() override { instance = this; }
    void OnStart() override;

private:
    void OnHideAllClicked();
    void SlideTo(int newIndex);
    void SlideOut(int index, float side) const;
    void OnPanelShown(int index);
    void OfferBuilding();
};
