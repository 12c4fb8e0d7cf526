/*
 * Builds the two looks of an ability: the tall card of the offer and the smaller cell of the menu.
 * Both begin with BuildCardFace, which returns the frame, icon and plate, and both add a name and
 * a row of stars to the plate. Icons and texts start blank, and the component on the frame
 * receives references to them.
 */
#include "content/abilities/ability_cards.h"

#include "content/kit/kit.h"
#include "player/abilities/level_stars.h"
#include "player/abilities/offer/ability_card_ui.h"
#include "player/abilities/shop/ability_panel_ui.h"

using Corvane::Brakkan::AbilityPanelUI;

namespace {

constexpr int kStarCount = 5;

// Plain references into objects that the scene owns; copy them into a component's fields and don't
// keep the struct.
struct CardParts {
    Image& frame;  // white, to be tinted
    Image& icon;
    Image& plate;
};

// A medallion in front of rays, over a cream plate for the text.
CardParts BuildCardFace(Transform* parent, Vector2 size, float iconSize, float plateHeight) {
    Image& frame = kit::Card(parent, at::Sized(size.x, size.y), kWhite);
    // For the offer card, 740 high with a plate of 330, artHeight is 410 and iconY is 199. The
    // rays run from 6 to 404 below the top edge while the plate begins at 388, so the plate, added
    // later, covers their lower end and leaves no gap.
    const float artHeight = size.y - plateHeight;
    const float iconY = artHeight * 0.5f - 6.0f;
    kit::Picture(frame, "abilities/card_rays", at::TopBand(6.0f + iconY, iconY * 2.0f, 6.0f));
    kit::Picture(frame, "ui/card_plain", at::BottomBand(56.0f, 100.0f, 6.0f), kit::kInk.WithAlpha(0.25f));
    Image& icon = kit::Icon(frame, "", at::Top(0.0f, iconY, iconSize, iconSize));
    Image& plate = kit::Card(frame, at::BottomBand(22.0f + plateHeight * 0.5f, plateHeight, 12.0f), kit::kCream);
    return {frame, icon, plate};
}

LevelStars& BuildStars(kit::Parent parent, float y, float size) {
    const HorizontalLayoutGroup& row = kit::Row(parent, 2.0f, at::BottomBand(y, size));
    auto& stars = row.GetObject().AddComponent<LevelStars>();
    // The order in the list is the order in the row, so index 0 is the first star.
    for (int i = 0; i < kStarCount; ++i) stars.stars.emplace_back(kit::Icon(row, "", at::Sized(size, size)));
    return stars;
}

Object& BuildCard(Transform* parent) {
    const auto [frame, icon, plate] = BuildCardFace(parent, kAbilityCardSize, 276.0f, 330.0f);
    auto& card = frame.GetObject().AddComponent<AbilityCardUI>();
    card.frame = frame;
    card.iconImage = icon;
    card.nameText = kit::PlainLabel(plate, "", 52, at::TopBand(62.0f, 70.0f, 16.0f));
    kit::Picture(plate, "", at::Top(0.0f, 112.0f, 100.0f, 5.0f), kit::kSand);
    card.Descriptiontxt = kit::Paragraph(plate, "", 34, at::TopBand(180.0f, 110.0f, 18.0f), kit::kLightPanel);
    card.stars = BuildStars(plate, 56.0f, 52.0f);
    // The whole card is the button. It is only handed over here, whereas BuildCell connects its
    // click handler itself.
    card.selectButton = kit::MakeTappable(frame);
    return frame.GetObject();
}

Object& BuildCell(Transform* parent) {
    const auto [frame, icon, plate] = BuildCardFace(parent, kAbilityCellSize, 224.0f, 130.0f);
    auto& cell = frame.GetObject().AddComponent<AbilityPanelUI>();
    cell.frame = frame;
    cell.AbilityBg = icon;
    cell.AbilityName = kit::PlainLabel(plate, "", 42, at::TopBand(42.0f, 56.0f, 16.0f));
    cell.stars = BuildStars(plate, 40.0f, 44.0f);
    kit::MakeTappable(frame).onClick.Add(&cell, &AbilityPanelUI::OnPanelClicked);
    return frame.GetObject();
}

}  // namespace

ObjectTemplate AbilityCardTemplate() {
    return {"Ability Card", &BuildCard};
}

ObjectTemplate AbilityCellTemplate() {
    return {"Ability Cell", &BuildCell};
}
