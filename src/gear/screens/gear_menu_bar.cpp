/*
 * Drives a tab bar in which the selected tab changes its width, icon height and colours. Assign
 * measures the resting layout first, and each resize starts from those values, so repeated
 * switching does not add up.
 */
#include "gear/screens/gear_menu_bar.h"

void GearMenuBarItem::SetStyle(bool isSelected, float iconHeight, Color background) {
    constexpr float kRestingAlpha = 0.2f;
    constexpr float kIconMoveTime = 0.001f;  // seconds
    const float alpha = isSelected ? 1.0f : kRestingAlpha;
    mainName->SetActive(isSelected);
    icon->SetAlpha(alpha);
    backgroundImage->SetColor(background.WithAlpha(alpha));
    // Ends a move still running, which would otherwise pull the icon against the new one.
    Motion::KillAllOf(&icon->GetTransform());
    Motion::LocalMoveY(icon->GetTransform(), iconHeight, kIconMoveTime);
}

void GearMenuBarScaler::Assign(const Callback<GearMenuType>& onSelectTab) {
    origiSize = RectOf(*toolTab.front()).SizeDelta();
    originY = menubarItems.front()->icon->GetTransform().LocalPosition().y;
    for (std::size_t i = 0; i < toolTab.size(); ++i) {
        menubarItems[i]->onSelectTab = onSelectTab;
        toolTab[i]->AddEvent({this, [this, type = menubarItems[i]->gearMenuType] { OnTabClick(type); }});
    }
    OnTabClick(GearMenuType::Head);
}

void GearMenuBarScaler::OnTabClick(GearMenuType type) {
    GearUI::PlayButtonSound();
    // A tap on the current tab plays the sound but calls no callback.
    if (type != cType) Select(type);
}

void GearMenuBarScaler::Select(GearMenuType type) {
    Resize(type);
    GetTabObject(type).onSelectTab(type);
    cType = type;
}

void GearMenuBarScaler::Resize(GearMenuType selected) {
    // The others share what the selected tab gains, so the total width stays the same: with
    // diffScale 40 and five tabs, one grows by 40 and four shrink by 10.
    const float narrowing = diffScale / static_cast<float>(toolTab.size() - 1);
    for (std::size_t i = 0; i < toolTab.size(); ++i) {
        GearMenuBarItem& item = *menubarItems[i];
        const bool isSelected = item.gearMenuType == selected;
        RectOf(*toolTab[i]).SetSizeDelta(origiSize + Vector2(isSelected ? diffScale : -narrowing, 0.0f));
        item.SetStyle(isSelected, isSelected ? originY + diffHigh : originY,
                      isSelected ? backgroundOnFocus : backgroundNormal);
    }
}
