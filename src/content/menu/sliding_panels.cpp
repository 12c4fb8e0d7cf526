#include "content/menu/menu_builders.h"
#include "menu/panels/button_animation_controller.h"
#include "menu/panels/panel_locks.h"

namespace {

constexpr float kBarWidth = 1080.0f;
// The chosen tab is wider than the others. Five tabs overlap by a little to fit the bar.
constexpr float kTabWidth = 200.0f;
constexpr float kChosenTabWidth = 300.0f;
constexpr float kTabOverlap = 5.0f;
// Backdrops reach this far beyond the safe area, behind any notch.
constexpr float kBleed = 300.0f;
constexpr std::string_view kChosenTabSprite = "ui/glow";

struct BarTab {
    std::string_view text;
    Button& button;
    RectTransform& highlight;
    Image& icon;
};

Place IconPlace() {
    return at::Bottom(0, 108, 92, 92);
}

BarTab AddTab(kit::Parent row, std::string_view text, std::string_view icon) {
    Image& area = kit::Picture(row, "", at::Sized(kTabWidth, MenuParts::kBottomBarHeight), kClear);
    // The tab's first child is what the row puts back in place when another tab is chosen.
    const RectTransform& face = kit::Box(area, "Face");
    // Its foot hangs below the screen's edge.
    Image& highlight = kit::Hidden(kit::Picture(face, "ui/button_blue", at::Bottom(0, 70, 150, 240)));
    Image& picture = kit::Icon(face, icon, IconPlace());
    kit::Label(area, text, 36, at::BottomBand(36, 48, 6));
    return {text, kit::Named(std::string(text) + " Tab", kit::MakeTappable(area)), RectOf(highlight), picture};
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
    mainMenu.bottomPanel = bar.GetObject();
    return RectOf(kit::Row(bar, -kTabOverlap, at::Sized(kBarWidth, kHeight)));
}

// Widens the chosen tab. It follows the taps on the tabs; a locked tab is not chosen.
void ChooseTabs(ButtonAnimationController& row, const PanelManager& manager, Button& home) {
    row.normalWidth = kTabWidth;
    row.expandedWidth = kChosenTabWidth;
    row.selectedImage = Sprite(kChosenTabSprite);
    row.lockbar = manager.lockbar;
    for (const PanelManager::PanelData& panel : manager.panels) row.buttons.emplace_back(panel.button);
    row.buttons.emplace_back(home);

    const auto choose = [&row](Button& tab) {
        tab.onClick.Add(&row, [&row, ref = Ref<Button>(tab)] { row.OnButtonClick(ref); });
    };
    choose(*manager.panels[PanelManager::kRewardsPanel].button);
    choose(*manager.panels[PanelManager::kTrackPanel].button);
    choose(home);
    Button& abilities = *manager.panels[PanelManager::kAbilityPanel].button;
    abilities.onClick.Add(&row, [&row, ref = Ref<Button>(abilities)] {
        if (PanelLocks::HasAbilities()) row.OnButtonClick(ref);
    });
    manager.panels[PanelManager::kEquipmentPanel].button->onClick.Add(&row, &ButtonAnimationController::equipmentClick);

    // The menu opens at home.
    row.selectedButton = home;
    RectOf(home).SetSizeDelta({kChosenTabWidth, MenuParts::kBottomBarHeight});
    home.GetImage()->SetSprite(row.selectedImage);
    home.GetImage()->SetColor(row.visibleColor);
}

}  // namespace

RectTransform& PanelBackdrop(RectTransform& panel, Color color) {
    kit::Move(kit::Backdrop(panel, color), at::Fill(0, -kBleed, 0, -kBleed));
    return kit::Box(panel, "Body", at::Fill(0, MenuParts::kTopBarHeight, 0, MenuParts::kBottomBarHeight));
}

PanelManager& BuildSlidingPanels(Corvane::UIMainMenu& mainMenu) {
    RectTransform& holder = kit::Box(*mainMenu.safeAreaRectTransform, "Panels");
    auto& manager = holder.GetObject().AddComponent<PanelManager>();
    RectTransform& row = BuildBar(mainMenu);

    // Left to right; the panels keep their own order.
    const BarTab rewards = AddTab(row, "Rewards", "icons/chest");
    const BarTab track = AddTab(row, "Track", "icons/flag");
    const BarTab home = AddTab(row, "Home", "icons/home");
    const BarTab abilities = AddTab(row, "Abilities", "icons/bolt");
    const BarTab gear = AddTab(row, "Gear", "icons/vest");
    for (const BarTab* tab : {&rewards, &track, &abilities, &gear}) {
        manager.panels.push_back({tab->button, kit::Box(holder, std::string(tab->text) + " Panel"), tab->highlight});
    }
    manager.IconAbility = abilities.icon.GetObject();
    manager.LockAbility = AddLock(abilities);
    manager.IconEquip = gear.icon.GetObject();
    manager.LockEquip = AddLock(gear);

    home.button.onClick.Add(&manager, &PanelManager::PlaySound);
    manager.hideAllButton = home.button;
    manager.hideAllExtra = home.highlight;
    mainMenu.MainMenuButtonForTutorial = home.button;

    // Under the header and between the two columns of buttons, clear of Play and of the power on the pedestal, which
    // lie lower on a taller screen.
    manager.lockbar = widgets::Toast(*mainMenu.safeAreaRectTransform, at::Top(0, 560, 700, 112));
    ChooseTabs(row.GetObject().AddComponent<ButtonAnimationController>(), manager, home.button);
    return manager;
}
