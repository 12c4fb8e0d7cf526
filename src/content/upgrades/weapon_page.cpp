/*
 * Builds the weapon page and describes how one of its cards is put together. BuildWeaponPage
 * creates the page, gives it its sheet and hands it a template around BuildCard. BuildCard puts
 * the panel component on a tappable card and passes it through the helpers, which create the
 * visuals and store references to them in the panel's fields. Names, levels and pictures of a
 * weapon are left empty here.
 */
#include "content/upgrades/upgrade_pages.h"
#include "content/upgrades/upgrade_parts.h"
#include "menu/upgrades/upgrade_tab_buttons.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

void AddLockedState(WeaponPanelUI& card) {
    const Image& face = upgrades::LockedFace(card);
    card.lockedStateObject = face.GetObject();
    kit::Icon(face, "icons/lock", at::Top(0, 440, 72, 72));
    kit::PlainLabel(face, "Collect cards", 38, at::TopBand(514, 52, 24), kit::kMuted);

    // Bar and count are children of the locked face, so switching lockedStateObject off takes them
    // away too.
    const widgets::SlicedBarParts bar = widgets::SlicedBar(face, kit::Tone::Green, at::Bottom(24, 84, 250, 66));
    kit::Icon(face, "icons/card", at::Bottom(-100, 86, 100, 100));
    card.cardsFillImage = bar.fill;
    card.cardsAmountText = bar.label;
}

void AddPicture(WeaponPanelUI& card) {
    Image& window = upgrades::Window(card, kWhite);
    card.weaponBackImage = window;
    card.weaponImage = kit::Icon(window, "", at::Center(0, 20, 270, 230));
    const Image& tag = kit::Chip(window, at::Bottom(0, 42, 220, 52));
    card.rarityText = kit::PlainLabel(tag, "", 34, at::Fill(12, 4, 12, 2));
}

// The level, the buy button and the plate of the last level share one box, so upgradeStateObject
// shows or hides all three at once.
void AddUpgradeState(WeaponPanelUI& card) {
    const RectTransform& state = kit::Box(card, "Upgrades");
    card.upgradeStateObject = state.GetObject();
    card.levelText = kit::PlainLabel(state, "", 38, upgrades::ProgressPlace(), Color::Hex(0x2173C2));

    const upgrades::BuyParts buy = upgrades::BuyButton(state, UIGamepadButtonTag::Weapons);
    buy.button.onClick.Add(&card, &WeaponPanelUI::UpgradeButton);
    card.upgradesBuyButton = buy.button;
    card.upgradesBuyButtonImage = buy.button.GetImage();
    card.upgradesBuyButtonText = buy.price;
    card.upgradeCurrencyImage = buy.currency;
    card.upgradesBuyButtonActiveSprite = kit::Toned("button", kit::Tone::Green);
    card.upgradesBuyButtonDisableSprite = kit::Toned("button", kit::Tone::Grey);

    // The button shows the price already, so this text is seen only once it says that there is none.
    card.upgradePriceText = upgrades::MaxedPlate(state, "");
    // The plate itself is what has to be switched. With the label's own object here, an empty
    // plate would stay on the card.
    card.upgradesMaxObject = card.upgradePriceText->GetTransform().Parent()->GetObject();
}

Object& BuildCard(Transform* parent) {
    Button& button = upgrades::Card(parent);
    auto& card = button.GetObject().AddComponent<WeaponPanelUI>();
    button.onClick.Add(&card, &WeaponPanelUI::Select);

    // Later children lie over earlier ones, so the picture and the name stay visible on the locked
    // face, and FinishCard must come last for its mark to cover everything.
    AddLockedState(card);
    AddPicture(card);
    card.weaponName = upgrades::Title(card);
    AddUpgradeState(card);
    upgrades::FinishCard(card);
    return card.GetObject();
}

}  // namespace

void BuildWeaponPage(const MenuParts& menu) {
    const auto [page, background, safeArea] = widgets::Page<UIWeaponPage>(menu.ui, "Weapon Page");
    upgrades::AddSheet(menu, page, safeArea, "WEAPONS", UIGamepadButtonTag::Weapons);
    page.panelUIPrefab = ObjectTemplate("Weapon Card", BuildCard);
    AddTabButton<MenuWeaponButton>(menu, TabSlot::Weapons);
}
