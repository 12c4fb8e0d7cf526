/*
 * Draws the catalogue of ships and reports taps on it. A tap on a cell dispatches OnSelectShip,
 * which ShipPanel answers by showing that ship and calling MoveFrameTo(). Buying or enhancing a
 * ship redraws its cell through events.
 */
#include "gear/ship_screens/ship_list.h"

#include "core/events/event_dispatcher.h"
#include "gear/registry/game_resources.h"
#include "gear/ships/ship_data.h"

using Halvek::EventDispatcher;

void ShipItem::OnCreate() {
    selectButton->AddEvent({this, &ShipItem::Select});
    EventDispatcher& events = EventDispatcher::Instance();
    // These can arrive before the cell has a ship, or concern another one; RefreshFor() passes
    // over both.
    events.AddListener<EventKey::OnBuyShip>({this, &ShipItem::RefreshFor<EventKey::OnBuyShip>});
    events.AddListener<EventKey::OnEnhanceShip>({this, &ShipItem::RefreshFor<EventKey::OnEnhanceShip>});
}

void ShipItem::UpdateUI(ContainerBase<ShipInfor*>* container, ShipInfor* const& ship) {
    ItemBase::UpdateUI(container, ship);
    data = ship;
    // Read just here, not in Refresh(), so a tap goes by what held when the container last filled
    // the cell.
    itemUnlock = data->CanUnlock(1);
    selectButton->SetState(!data->ComingSoon());
    Refresh();
}

void ShipItem::Refresh() {
    const bool isSecret = data->ComingSoon();
    icon->SetSprite(data->GetIcon());
    icon->SetMaterial(isSecret ? blackMat : enableMat);
    icon->SetColor(isSecret ? kBlack : kWhite);
    questionText->SetActive(isSecret);
    shipNameText->SetText(data->Name());
    locked->SetActive(!data->Unlocked());

    levelGO->SetActive(data->Unlocked());
    // Level 4 of a ship with 30 levels reads "5/30".
    shipLevelText->SetText(fmt::format("{0}/{1}", data->CurrentLevel() + 1, data->Levels().size()));
    shipLevelText->SetColor(data->IsMax() ? kWhite : levelColor);
    upGO->SetColor(levelColor);
    upGO->SetActive(!data->IsMax());
}

void ShipItem::Select() {
    if (!itemUnlock) return;
    GearUI::PlayButtonSound();
    data->SetIsOpenChecked(true);
    EventDispatcher::Instance().Dispatch(EventKey::OnSelectShip{data->ID()});
}

std::vector<ShipInfor*> ShipList::GetData() {
    std::vector<ShipInfor*> ships;
    // Taken by reference, so that the pointers lead to the stored ships and not to a loop copy
    // that is gone after each turn.
    for (ShipInfor& ship : GameResources::Instance().GetShipData().Datas()) ships.push_back(&ship);
    return ships;
}

void ShipList::MoveFrameTo(int shipId) {
    // The panel may ask for a ship before the cells exist. Each cell must be a ShipItem that has
    // been given its ship, as ShipId() reads it. If no cell matches, the frame keeps its parent.
    if (Items().empty()) Generate();
    for (const auto& cell : Items()) {
        if (static_cast<const ShipItem&>(*cell).ShipId() == shipId) frame->SetParent(&cell->GetTransform(), false);
    }
    frame->SetAnchoredPosition(Vector2(0.0f));
}
