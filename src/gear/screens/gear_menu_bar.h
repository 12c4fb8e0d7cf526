#pragma once

#include "gear/screens/gear_ui.h"

enum class GearMenuType { Weapon, Chest, Boot, Head };

inline GearMenuType TabOf(Gear_Data::GearType type) {
    return static_cast<GearMenuType>(static_cast<int>(type) - 1);
}

// One of the gear panel's four tabs.
class GearMenuBarItem : public Component {
public:
    Ref<Image> icon;
    Ref<Object> noticeIcon;
    Ref<Image> backgroundImage;
    Ref<Text> mainName;
    GearMenuType gearMenuType = GearMenuType::Weapon;
    Callback<GearMenuType> onSelectTab;

    void SetNotification(bool on) { noticeIcon->SetActive(on); }
    // `iconHeight` is the icon's local y.
    void SetStyle(bool isSelected, float iconHeight, Color background);
};

// Marks the row that the tabs lie in.
class GearMenuBarBoardLayout : public Component {};

// The bar of tabs. The chosen one grows at the cost of the others.
class GearMenuBarScaler : public Component {
public:
    // Both in the order of GearMenuType.
    std::vector<Ref<ButtonBase>> toolTab;
    std::vector<Ref<GearMenuBarItem>> menubarItems;
    float diffScale = 50.0f;  // how much wider the chosen tab is
    float diffHigh = 10.0f;   // how much higher its icon is
    Color backgroundNormal;
    Color backgroundOnFocus;

    // Once, before anything else. It starts on the last tab.
    void Assign(const Callback<GearMenuType>& onSelectTab);
    void OnTabClick(GearMenuType type);
    // Like a click, but silent, and it also reports the tab that was chosen already.
    void Select(GearMenuType type);

    GearMenuType CType() const { return cType; }
    GearMenuBarItem& GetTabObject(GearMenuType type) const { return *menubarItems.at(static_cast<std::size_t>(type)); }

private:
    void Resize(GearMenuType selected);

    float originY = 0.0f;
    Vector2 origiSize{0.0f};
    GearMenuType cType = GearMenuType::Weapon;
};
