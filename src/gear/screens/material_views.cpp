/*
 * Shows how much of each gear material the player holds, as a row of cells, as a held and needed
 * pair, and in a popup that a cell opens with the item and count it last received.
 */
#include "gear/screens/material_views.h"

#include "economy/items/inventory.h"
#include "gear/huds/popup_hud.h"
#include "gear/registry/game_resources.h"

void GearMaterialItemView::UpdateUI(const Item& item, int count) {
    // Only the address is kept, so the item has to outlive this view or its next update.
    data = &item;
    value = count;
    valueText->SetText(std::to_string(value));
}

void GearMaterialItemView::OpenDetails() {
    // A tap before the first UpdateUI finds no item and does nothing.
    if (data) PopupHUD::Instance()->Show<GearMatrialDetailPopup>()->UpdateUI(*data, value);
}

void GearMaterialContainer::UpdateUI() {
    const auto& materials = materialCollector->Items();
    // Stops at the shorter list: with 5 materials and 4 cells the fifth isn't shown, and spare
    // cells stay as they were.
    for (std::size_t i = 0; i < std::min(materials.size(), gearMatrial.size()); ++i) {
        gearMatrial[i]->UpdateUI(*materials[i], GameResources::GetInventory().GetItem(materials[i]->Id())->Amount());
    }
}

void GearDetailItemMaterialContainer::UpdateUI(int matID, int left, int need) {
    const bool isListed = matID >= ConstantItemID::WeaponryMatId && matID <= ConstantItemID::DroneMatId;
    // The material ids run in sequence, and the collector has to list its items in that order:
    // WeaponryMatId + 2 reads index 2. An id outside the range falls back to the first item.
    const Item& material = *materialCollector->Items().at(isListed ? matID - ConstantItemID::WeaponryMatId : 0);
    // Holding exactly enough counts as enough: 3 of 5 is red, 5 of 5 is green.
    const std::string_view colored = left < need ? R"(: <color="red"> )" : R"(: <color="green">)";
    icon->SetSprite(material.Icon());
    valueText->SetText(fmt::format("{}{}{}</color> /{}", material.Name(), colored, left, need));
}

void GearMatrialDetailPopup::OnCreate() {
    closeButton->AddEvent({this, [this] { Hide(); }});
}

void GearMatrialDetailPopup::UpdateUI(const Item& item, int count) {
    icon->SetSprite(item.Icon());
    title->SetText(item.Name());
    descriptionText->SetText(item.Description());
    quantity->SetText(std::to_string(count));
    quantityText->SetText(fmt::format("Quantity: {0}", count));
}
