#include "content/menu/menu_builders.h"

namespace {

constexpr float kBarWidth = 1080.0f;
constexpr float kTabWidth = 208.0f;
// Backdrops reach this far beyond the safe area, behind any notch.
constexpr float kBleed = 300.0f;

struct BarTab {
    Button& button;
    RectTransform& highlight;
    Image& icon;
};

Place IconPlace() {
    return at::Bottom(0, 108, 92, 92);
}

// `slot` runs from -2 on the left to 2 on the right.
BarTab AddTab(kit::Parent row, float slot, std::string_view text, std::string_view icon) {
    Image& area =
        kit::Picture(row, "", at::Center(slot * kTabWidth, 0, kTabWidth, MenuParts::kBottomBarHeight), kClear);
    // Its foot hangs below the screen's edge.
    Image& highlight = kit::Hidden(kit::Picture(area, "ui/button_blue", at::Bottom(0, 70, 150, 240)));
    Image& picture = kit::Icon(area, icon, IconPlace());
    kit::Label(area, text, 36, at::BottomBand(36, 48, 6));
    return {kit::Named(std::string(text) + " Tab", kit::MakeTappable(area)), RectOf(highlight), picture};
}

// The tab's icon drained of its colour, behind a lock.
Object& AddLock(const BarTab& tab) {
    Image& faded = kit::Icon(tab.button, tab.icon.GetSprite().Name(), IconPlace());
    faded.SetMaterial(GraphicMaterial::Grey);
    faded.SetColor(kit::kMuted.WithAlpha(0.7f));
    kit::Icon(faded, "icons/lock", at::BottomRight(4, 22, 54, 54));
    return faded.GetObject();
}

RectTransform& BuildBar(Corvane::UIMainMenu& mainMenu) {
    constexpr float kHeight = MenuParts::kBottomBarHeight;
    RectTransform& bar = kit::Box(*mainMenu.safeAreaRectTransform, "Bottom Bar", at::BottomBand(kHeight / 2, kHeight));
    kit::Move(kit::Backdrop(bar, kit::kPanel), at::Fill(-kBleed, 0, -kBleed, -kBleed));
    kit::Picture(bar, "", at::TopBand(0, 8, -kBleed), kit::kInk);
    for (const float gap : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        kit::Picture(bar, "", at::Center(gap * kTabWidth, -4, 4, 100), kit::kInk.WithAlpha(0.5f));
    }
    mainMenu.bottomPanel = bar.GetObject();
    return kit::Box(bar, "Tabs", at::Sized(kBarWidth, kHeight));
}

}  // namespace

RectTransform& PanelBackdrop(RectTransform& panel, Color color) {
    kit::Move(kit::Backdrop(panel, color), at::Fill(0, -kBleed, 0, -kBleed));
    return kit::Box(panel, "Body", at::Fill(0, MenuParts::kTopBarHeight, 0, MenuParts::kBottomBarHeight));
}

PanelManager& BuildSlidingPanels(Corvane::UIMainMenu& mainMenu) {
    RectTransform& holder = kit::Box(*mainMenu.safeAreaRectTransform, "Panels");
    auto& manager = holder.GetObject().AddComponent<PanelManager>();
    const RectTransform& row = BuildBar(mainMenu);
    const auto addPanel = [&](float slot, std::string_view text, std::string_view icon) {
        const BarTab tab = AddTab(row, slot, text, icon);
        manager.panels.push_back({tab.button, kit::Box(holder, std::string(text) + " Panel"), tab.highlight});
        return tab;
    };

    addPanel(-2, "Rewards", "icons/chest");
    addPanel(-1, "Track", "icons/flag");
    const BarTab abilities = addPanel(1, "Abilities", "icons/bolt");
    manager.IconAbility = abilities.icon.GetObject();
    manager.LockAbility = AddLock(abilities);
    const BarTab gear = addPanel(2, "Gear", "icons/vest");
    manager.IconEquip = gear.icon.GetObject();
    manager.LockEquip = AddLock(gear);

    const BarTab home = AddTab(row, 0, "Home", "icons/home");
    home.button.onClick.Add(&manager, &PanelManager::PlaySound);
    manager.hideAllButton = home.button;
    manager.hideAllExtra = home.highlight;
    mainMenu.MainMenuButtonForTutorial = home.button;

    // Under the header and between the two columns of buttons, clear of Play and of the power on the pedestal, which
    // lie lower on a taller screen.
    manager.lockbar = widgets::Toast(*mainMenu.safeAreaRectTransform, at::Top(0, 560, 700, 112));
    return manager;
}
