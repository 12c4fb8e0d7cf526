/*
 * Builds the menu's ability grid, the upgrade popup above it and the guide page. The popup's
 * widgets are laid out here and handed to UpgradePanelUI, while a PopupAnimator on the same root
 * opens and closes it. BuildAbilityPanel has to run before BuildAbilityPage, because the page
 * searches the finished panel for its guide button, and the ability manager must exist by then
 * too.
 */
#include "content/abilities/abilities.h"
#include "content/abilities/ability_cards.h"
#include "content/menu/menu_parts.h"
#include "engine/canvas/layout/layout.h"
#include "menu/abilities/ui_ability_page.h"
#include "menu/panels/popup_animator.h"
#include "player/abilities/ability_manager.h"
#include "player/abilities/shop/upgrade_panel_ui.h"

using namespace Corvane;
using kit::Tone;

namespace {

// Serves as the button's object name and as the key by which BuildAbilityPage finds it.
constexpr std::string_view kGuideButton = "Ability Guide";
constexpr float kShadeSize = 8000.0f;  // it grows with the popup, and must cover the screen from early on

// Here y is the middle of the row, measured from the top. The popup's rows at 670 and 780 are 110
// apart, which leaves 42 units between bars that are 68 high.
kit::BarParts AddStatBar(kit::Parent parent, std::string_view icon, std::string_view name, Tone tone, float y) {
    kit::Icon(parent, icon, at::TopLeft(100.0f, y, 84.0f, 84.0f));
    kit::Label(parent, name, 42, at::TopLeft(250.0f, y, 190.0f, 60.0f));
    return kit::Bar(parent, tone, at::TopRight(270.0f, y, 420.0f, 68.0f));
}

void AddUpgradeButton(UpgradePanelUI& popup, kit::Parent parent) {
    Button& button = kit::Button(parent, "Upgrade Ability", Tone::Green, at::Bottom(0.0f, 135.0f, 700.0f, 170.0f));
    const kit::ButtonParts parts = kit::PartsOf(button);
    // The coin's middle lies 72 from the right edge and it is 84 wide, so it reaches 114 inwards;
    // a right inset of 120 keeps the text 6 units clear of it.
    kit::Move(parts.label, at::Fill(110.0f, 6.0f, 120.0f, 0.0f));
    button.onClick.Add(&popup, &UpgradePanelUI::HandleUpgrade);
    popup.upgradeButton = button;
    popup.upgradeText = parts.label;
    popup.BtnCoin = kit::Icon(parts.content, "", at::Right(72.0f, 0.0f, 84.0f, 84.0f));
    popup.CoinImg = Sprite("icons/coin");
}

void BuildUpgradePopup(kit::Parent parent) {
    const kit::DialogParts dialog = kit::Dialog(parent, "", Tone::Violet, {860.0f, 1100.0f});
    // The backdrop scales with the root, so an ordinary screen-sized one would show its edges
    // during the opening. At a quarter of full scale this one still spans 2000 units.
    kit::Move(dialog.backdrop, at::Sized(kShadeSize, kShadeSize));
    // Scale zero keeps the popup out of sight until the animator opens it.
    dialog.root.SetLocalScale(0.0f);
    auto& animator = kit::Named("Ability Popup", dialog.root).GetObject().AddComponent<PopupAnimator>();
    kit::CloseButton(dialog.panel).onClick.Add(&animator, &PopupAnimator::HidePopup);

    auto& popup = dialog.root.GetObject().AddComponent<UpgradePanelUI>();
    // The popup knows the animator only through this callback, so the opening animation can be
    // replaced here alone.
    popup.showPopup = {&animator, &PopupAnimator::ShowPopup};
    popup.nameText = dialog.title;
    kit::Rays(dialog.panel, at::Top(0.0f, 300.0f, 560.0f, 560.0f));
    popup.iconImage = kit::Icon(dialog.panel, "", at::Top(0.0f, 300.0f, 340.0f, 340.0f));
    popup.descriptionText = kit::Label(dialog.panel, "", 46, at::TopBand(545.0f, 70.0f, 40.0f));

    const kit::BarParts damage = AddStatBar(dialog.panel, "icons/power", "Damage", Tone::Red, 670.0f);
    popup.damageBar = damage.fill;
    popup.TotalTextDamage = damage.label;
    const kit::BarParts range = AddStatBar(dialog.panel, "icons/range", "Range", Tone::Blue, 780.0f);
    popup.rangeBar = range.fill;
    popup.TotalTextRange = range.label;
    AddUpgradeButton(popup, dialog.panel);
}

void AddGuideRow(kit::Parent parent, const AbilityData& ability) {
    const Image& row = kit::Card(parent, at::Sized(920.0f, 140.0f), kit::kCream);
    kit::Icon(row, ability.BG.Name(), at::Left(84.0f, 0.0f, 124.0f, 124.0f));
    // In a row 140 high the name takes 16 to 70 from the top and the description 78 to 122. The
    // left inset of 170 clears the icon, which ends at 146.
    Text& name = kit::PlainLabel(row, ability.Name, 50, at::Fill(170.0f, 16.0f, 20.0f, 70.0f));
    Text& text = kit::PlainLabel(row, ability.Description, 36, at::Fill(170.0f, 78.0f, 20.0f, 18.0f), kit::kLightPanel);
    for (Text* label : {&name, &text}) label->SetAlignment(Alignment::Left);
}

// On a taller screen the rows of the grid stand further apart, by this many units for each unit that it adds.
constexpr float kRowGapGrowth = 0.2f;

// Keeps the grid's top where it is while its rows move apart.
class TallScreenRows : public Component {
public:
    // Records the grid as it was laid out for the normal screen. This must come before the first
    // OnFrame, which overwrites the same three values, and the call at the end makes the first
    // layout right already.
    void OnCreate() override {
        const RectTransform& rect = RectOf(*this);
        baseGap = GetComponent<GridLayoutGroup>()->spacing.y;
        baseHeight = rect.SizeDelta().y;
        baseY = rect.AnchoredPosition().y;
        OnFrame();
    }

    void OnFrame() override {
        // With 100 extra units of screen, growth is 20: the gap becomes 40 instead of 20, the two
        // gaps between three rows add 40 to the height, and the middle moves down by 20, so the
        // top edge stays put.
        const float growth = kRowGapGrowth * kit::ExtraScreenHeight();
        auto& grid = *GetComponent<GridLayoutGroup>();
        // An exact comparison is enough, since the same sum was stored last time. It spares a new
        // layout on frames where the screen has not changed.
        if (grid.spacing.y == baseGap + growth) return;
        grid.spacing.y = baseGap + growth;
        RectTransform& rect = RectOf(*this);
        // The factor 2 counts the gaps of a grid with three rows; another number of rows needs
        // another factor, here and in BuildAbilityPanel's stretch.
        rect.SetSizeDelta({rect.SizeDelta().x, baseHeight + 2.0f * growth});
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, baseY - growth});
        Layout::MarkDirty(rect);
    }

private:
    float baseGap = 0.0f;
    float baseHeight = 0.0f;
    float baseY = 0.0f;
};

}  // namespace

void BuildAbilityPanel(const MenuParts& menu) {
    const RectTransform& body = PanelBackdrop(menu.Panel(PanelManager::kAbilityPanel));
    kit::Picture(body, "ui/glow", at::Sized(1080.0f, 1600.0f), kit::kViolet.WithAlpha(0.3f));
    constexpr float kContentHeight = 1520.0f;
    const RectTransform& content = kit::Box(body, "Content", at::Sized(1080.0f, kContentHeight));
    // As tall again as the grid grows.
    kit::StretchOnTallScreens(content, 2.0f * kRowGapGrowth * kit::kLayoutHeight / kContentHeight);
    kit::Ribbon(content, "ABILITIES", Tone::Violet, at::Top(0.0f, 80.0f, 560.0f, 132.0f));
    kit::IconButton(content, std::string(kGuideButton), "icons/info", Tone::Blue,
                    at::TopRight(94.0f, 84.0f, 108.0f, 108.0f));

    constexpr float kSpacing = 20.0f;
    // Three cells and two gaps each way: 1000 wide and 1270 high. The grid then spans 200 to 1470
    // from the top, inside the content's 1520.
    const Vector2 gridSize = kAbilityCellSize * 3.0f + kSpacing * 2.0f;
    const Place gridPlace = at::Top(0.0f, 200.0f + gridSize.y * 0.5f, gridSize.x, gridSize.y);
    menu.panels.AbilityContainer = kit::Grid(content, 3, kAbilityCellSize, kSpacing, gridPlace).GetTransform();
    // Added once the grid has its spacing and place, because OnCreate takes them as the base
    // values.
    menu.panels.AbilityContainer->GetObject().AddComponent<TallScreenRows>();
    // Goes on the body after the content, so it is drawn over the grid and takes no part in the
    // content's stretching.
    BuildUpgradePopup(body);
}

void BuildAbilityPage(const MenuParts& menu) {
    const auto [page, background, safeArea] = widgets::Page<UIAbilityPage>(menu.ui, "Ability Page");
    // A window over the shaded panel, as every other popup is.
    kit::Backdrop(background);
    const RectTransform& content = kit::Box(safeArea, "Content", at::Sized(1080.0f, 1800.0f));
    const Image& window = kit::Panel(content, at::Top(0.0f, 970.0f, 1000.0f, 1540.0f), kit::kDialogPanel);
    page.Character = kit::Icon(content, "portraits/scout", at::TopLeft(170.0f, 150.0f, 280.0f, 280.0f)).GetObject();
    kit::Ribbon(window, "GUIDE", Tone::Violet, at::Top(20.0f, 0.0f, 360.0f, 132.0f));
    kit::CloseButton(window).onClick.Add(&page, &UIAbilityPage::CloseBtn);

    const VerticalLayoutGroup& rows = kit::Column(window, 14.0f, at::Fill(0.0f, 110.0f, 0.0f, 40.0f));
    // The rows are made once, from the list as it stands now; abilities added to the manager later
    // get no row.
    for (const AbilityData& ability : AbilityManager::Instance->abilities) AddGuideRow(rows, ability);

    page.Abilitybtn = menu.Panel(PanelManager::kAbilityPanel).Find(kGuideButton)->GetComponent<Button>();
    // The handler holds its own copy of the reference, since `page` is a name local to this
    // function. Each press of the guide button switches the portrait on.
    page.Abilitybtn->onClick.Add(page.Character, [character = page.Character] { character->SetActive(true); });
}
