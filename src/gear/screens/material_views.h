#pragma once

#include "gear/screens/gear_ui.h"

// How much of one material the player holds. A tap opens its description.
class GearMaterialItemView : public Component {
public:
    Ref<Text> valueText;
    Ref<ButtonBase> selectButton;

    void UpdateUI(const Item& item, int count);

    void OnCreate() override { selectButton->AddEvent({this, &GearMaterialItemView::OpenDetails}); }

private:
    void OpenDetails();

    const Item* data = nullptr;
    int value = 0;
};

// A cell for each material of a collector.
class GearMaterialContainer : public Component {
public:
    const ItemCollector* materialCollector = nullptr;
    std::vector<Ref<GearMaterialItemView>> gearMatrial;

    void UpdateUI();
};

// How much of a material the player holds, against how much is needed.
class GearDetailItemMaterialContainer : public Component {
public:
    Ref<Image> icon;
    Ref<Text> valueText;
    const ItemCollector* materialCollector = nullptr;

    void UpdateUI(int matID, int left, int need);
};

// Describes a material.
class GearMatrialDetailPopup : public FerrowFrame {
public:
    Ref<Text> title;
    Ref<Text> quantity;
    Ref<Text> quantityText;
    Ref<Text> descriptionText;
    Ref<Image> icon;
    Ref<ButtonBase> closeButton;

    void UpdateUI(const Item& item, int count);

    void OnCreate() override;
};
