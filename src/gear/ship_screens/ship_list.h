#pragma once

#include "core/events/event_key.h"
#include "gear/screens/gear_ui.h"
#include "gear/ships/ship_infor.h"
#include "ui/widgets/container_base.h"

// One ship of the catalogue. A tap dispatches OnSelectShip.
class ShipItem : public ItemBase<ShipInfor*> {
public:
    Ref<Image> icon;
    Ref<Text> shipNameText;
    Ref<Text> shipLevelText;
    Ref<Text> questionText;
    Ref<Object> locked;
    Ref<Object> levelGO;
    Ref<Image> upGO;
    Ref<ButtonBase> selectButton;
    Color levelColor;  // of the level while it can still rise
    GraphicMaterial blackMat = GraphicMaterial::Grey;
    GraphicMaterial enableMat = GraphicMaterial::Default;

    void UpdateUI(ContainerBase<ShipInfor*>* container, ShipInfor* const& ship) override;
    int ShipId() const { return data->ID(); }

    void OnCreate() override;

private:
    template <class ShipEvent>
    void RefreshFor(const ShipEvent& event) {
        if (data && event.ID == data->ID()) Refresh();
    }

    void Refresh();
    void Select();

    bool itemUnlock = false;
    ShipInfor* data = nullptr;
};

// The whole catalogue, with one frame that moves to the ship on show.
class ShipList : public ContainerBase<ShipInfor*> {
public:
    Ref<RectTransform> frame;

    std::vector<ShipInfor*> GetData() override;
    void MoveFrameTo(int shipId);
};
