/*
 * Builds the characters page and the two templates it is given, a character card and a small star.
 * BuildCard puts a card together from the shared pieces in upgrades, and links the parts that
 * change to CharacterPanelUI. The locked face and the upgrades are separate layers, each under one
 * object that can be switched as a whole. Pieces added later are drawn over earlier ones, so the
 * order of calls in BuildCard matters.
 */
#include "content/upgrades/upgrade_pages.h"
#include "content/upgrades/upgrade_parts.h"
#include "engine/canvas/rect_mask.h"
#include "menu/upgrades/upgrade_tab_buttons.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

constexpr int kPipCount = 9;
constexpr float kPipSize = 30.0f;  // nine of them across a card
constexpr Color kEmptyPip = Color::Hex(0xCFC6B4);

Object& BuildStar(Transform* parent) {
    // The card gives it a small size, and the picture reaches beyond that to the edges of its pip.
    const RectTransform& star = kit::Box(parent, "Stage Star", at::Sized(0, 0));
    kit::Icon(star, "icons/star", at::Fill(-6));
    return star.GetObject();
}

void AddLockedState(CharacterPanelUI& card) {
    const Image& face = upgrades::LockedFace(card);
    kit::Card(face, upgrades::WindowPlace(), Color::Hex(0x565FB5));
    kit::PlainLabel(face, "Unlocks at", 40, at::TopBand(468, 56, 24), kit::kMuted);

    // The window and this plate use the same places as the open card's window and buy button, so
    // both states keep one layout.
    const Image& plate = kit::Card(face, upgrades::FooterPlace(), kit::kInk);
    kit::Icon(plate, "icons/lock", at::Left(44, 2, 60, 60));
    kit::PlainLabel(plate, "LEVEL", 42, at::Left(136, -2, 120, 64), kit::kGold);
    card.lockedStateText = kit::PlainLabel(plate, "", 42, at::Right(30, -2, 60, 64), kit::kGold);
    // Aligned left, the number starts at the same spot after the word, whether it has one digit or
    // two.
    card.lockedStateText->SetAlignment(Alignment::Left);
    card.lockedStateObject = face.GetObject();
    card.lockedPreviewColor = kit::kInk;
}

// From the head down to the belt.
void AddPortrait(CharacterPanelUI& card) {
    const RectTransform& opening = kit::Box(kit::Box(card, "Portrait", upgrades::WindowPlace()), "Mask", at::Fill(6));
    opening.GetObject().AddComponent<RectMask>();
    // The picture is 380 high and starts 6 above an opening of 300 - 2 * 6 = 288, so the mask cuts
    // off its lowest 86 units.
    card.previewImage = kit::Icon(opening, "", at::Top(-4, 184, 380, 380));
}

void AddUpgradeState(CharacterPanelUI& card) {
    const RectTransform& state = kit::Box(card, "Upgrades");
    card.upgradesStateObject = state.GetObject();

    // Nine pips and eight gaps take 9 * 30 + 8 * 2 = 286, exactly what ProgressPlace leaves of a
    // card: 330 - 2 * 22. Changing the count, size, gap or margin upsets that fit.
    const HorizontalLayoutGroup& pips = kit::Row(state, 2, upgrades::ProgressPlace());
    for (int index = 0; index < kPipCount; ++index) {
        Image& pip = kit::Named("Pip", kit::Chip(pips, at::Sized(kPipSize, kPipSize), kEmptyPip));
        pip.SetBorderScale(0.6f);
        card.upgradesStatesImages.emplace_back(pip);
    }
    card.upgradeStateActiveColor = kit::kGreen;

    const upgrades::BuyParts buy = upgrades::BuyButton(state, UIGamepadButtonTag::Characters);
    buy.button.onClick.Add(&card, &CharacterPanelUI::OnUpgradeButtonClicked);
    card.upgradesBuyButton = buy.button;
    card.upgradesBuyButtonImage = buy.button.GetImage();
    card.upgradesBuyCurrencyImage = buy.currency;
    card.upgradesBuyButtonText = buy.price;
    card.upgradesText = buy.caption;
    card.upgradesBuyButtonActiveSprite = kit::Toned("button", kit::Tone::Green);
    card.upgradesBuyButtonDisableSprite = kit::Toned("button", kit::Tone::Grey);
    // MaxedPlate returns its text, so the plate to switch is the text's parent; switching the text
    // alone would leave the plate over the buy button.
    card.upgradesMaxObject = upgrades::MaxedPlate(state, "MAXED OUT").GetTransform().Parent()->GetObject();
}

Object& BuildCard(Transform* parent) {
    Button& button = upgrades::Card(parent);
    auto& card = button.GetObject().AddComponent<CharacterPanelUI>();
    card.mainButton = button;

    upgrades::Window(card, Color::Hex(0x6CC6F7));
    AddLockedState(card);
    // Comes after the locked face, so that one portrait serves both states and isn't covered by
    // that face.
    AddPortrait(card);
    card.titleText = upgrades::Title(card);
    AddUpgradeState(card);
    upgrades::FinishCard(card);
    return card.GetObject();
}

}  // namespace

void BuildCharacterPage(const MenuParts& menu) {
    const auto [page, background, safeArea] = widgets::Page<UICharactersPanel>(menu.ui, "Character Page");
    upgrades::AddSheet(menu, page, safeArea, "CHARACTERS", UIGamepadButtonTag::Characters);
    page.panelUIPrefab = ObjectTemplate("Character Card", BuildCard);
    page.stageStarPrefab = ObjectTemplate("Stage Star", BuildStar);
    AddTabButton<MenuCharacterButton>(menu, TabSlot::Characters);
}
