#pragma once

#include "engine/canvas/controls/scroll_rect.h"
#include "gear/screens/gear_ui.h"

// One owned piece in a grid. A tap opens its details.
class GearItemView : public Component {
public:
    Ref<Image> icon;
    Ref<Image> frame;
    Ref<Text> tagText;
    Ref<Object> equippedGO;
    Ref<Object> upgradeableGO;
    Ref<ButtonBase> selectButton;

    // A passive cell is one of the assign popup's.
    void UpdateUI(GearPtr gear, bool passive);
    void Refresh();

    void OnCreate() override { selectButton->AddEvent({this, &GearItemView::OpenDetails}); }

private:
    bool IsUpgradeable() const;
    void OpenDetails();

    bool isPassive = false;
    GearPtr dataStack;
};

// The gear panel's scrolling grid.
class GearContainer : public Component {
public:
    Ref<ScrollRect> scrollRect;
    Ref<Transform> container;
    ObjectTemplate itemPrefab;  // carries a GearItemView
    Vector3 itemScale = kOne;

    void UpdateUI(const GearList& list);
    void ScrollToTop();
    void Reload();
    // The first cell, or null.
    GearItemView* GetGearItemTutorial() const;

private:
    GearList data;
    std::vector<Ref<GearItemView>> Items;
};
