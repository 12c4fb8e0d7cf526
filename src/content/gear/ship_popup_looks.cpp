/*
 * Builds the popup that enhances a ship and the celebration shown when one evolves. The two share
 * AddSpecialRow: the first gets it as a template to fill a scrolling list, the second calls it
 * directly for a fixed set of rows. The builders store in the popup the parts whose content or
 * visibility changes, and later parts are drawn over earlier ones.
 */
#include "content/gear/gear_parts.h"
#include "gear/ship_screens/ship_evolution_popup.h"

using kit::Tone;

namespace gear_screens {
namespace {

// The highlight is made first so that it lies under the level chip and the text. The chip ends 175
// from the left and the description starts at 205.
ShipEnhanceItem& AddSpecialRow(kit::Parent column) {
    const Image& row = Well(column, at::Sized(830, 88));
    auto& special = row.GetObject().AddComponent<ShipEnhanceItem>();
    special.highLightBar = kit::Picture(row, "ui/card_highlight", at::Fill(-3), kit::kSky).GetObject();
    special.levelText =
        kit::Label(kit::Chip(row, at::Left(100, 0, 150, 58), kit::kViolet), "", 38, at::Fill(10, 0, 10, 0));
    special.discriptionText = Aligned(Alignment::Left, kit::Label(row, "", 44, at::Fill(205, 0, 30, 0)));
    return special;
}

// A template needs a function that takes a Transform pointer and returns an Object, so this wraps
// AddSpecialRow, which returns the component.
Object& BuildSpecialRow(Transform* parent) {
    return AddSpecialRow(parent).GetObject();
}

// A pill and its increase are paired by height, 330 for attack and 432 for health, so move both
// together. The pills end at 700 and the increases start at 720.
void AddShipNumbers(ShipEnhancePopup& popup, kit::Parent panel) {
    const Image& window = kit::Card(panel, at::TopLeft(235, 300, 350, 350), kit::kSky);
    popup.shipIcon = kit::Icon(window, "", at::Fill(16));
    popup.enhanceEffect = SparkSource(window);
    popup.shipNameText = Aligned(Alignment::Left, kit::Label(panel, "", 60, at::TopLeft(680, 164, 460, 76)));
    popup.shipLevelText =
        Aligned(Alignment::Left, kit::Label(panel, "", 44, at::TopLeft(590, 236, 280, 60), kit::kMuted));
    popup.maxText = kit::Label(panel, "MAX", 44, at::TopRight(130, 236, 140, 60), kit::kGold);

    const auto addIncrease = [&](float y) -> Text& {
        return Aligned(Alignment::Left, kit::Label(panel, "", 46, at::TopLeft(815, y, 190, 60), kit::kGreen));
    };
    popup.shipAttackValueText = StatPill(panel, "icons/power", at::TopLeft(590, 330, 220, 76), kit::kGold);
    popup.shipAttackIncreaseValueText = addIncrease(330);
    popup.shipHPValueText = StatPill(panel, "icons/heart", at::TopLeft(590, 432, 220, 76));
    popup.shipHPIncreaseValueText = addIncrease(432);
}

// The warning has the same centre as the button and is wider, so it hides the button when both are
// on. The required level has its own chip, which lets the popup change the number without touching
// the sentence.
void AddEnhanceOffer(ShipEnhancePopup& popup, kit::Parent panel) {
    const kit::CounterParts price = kit::Counter(panel, "", at::Bottom(10, 238, 220, 72));
    popup.priceIcon = price.icon;
    popup.priceText = price.value;
    ButtonExplorer& enhance = widgets::ExplorerButton(panel, "Enhance", Tone::Green, at::Bottom(0, 112, 460, 132));
    popup.enhanceButton = enhance;
    popup.enhanceText = enhance.titleText;

    const Image& warning = kit::Card(panel, at::Bottom(0, 112, 700, 112), kit::kCream);
    popup.warning = warning.GetObject();
    kit::Icon(warning, "icons/lock", at::Left(72, 0, 72, 72));
    kit::PlainLabel(warning, "Reach player level", 46, at::Fill(120, 0, 160, 0));
    popup.levelReachText =
        kit::PlainLabel(kit::Chip(warning, at::Right(92, 0, 104, 68)), "", 46, at::Fill(8), kit::kGold);
}

}  // namespace

Object& BuildShipEnhancePopup(Transform* parent) {
    static const ObjectTemplate row("Ship Special", &BuildSpecialRow);
    auto& popup = NewFrame<ShipEnhancePopup>(parent);
    const PopupParts dialog = DressPopup(popup, "ENHANCE", Tone::Violet, {950, 1180});
    popup.closeButton = dialog.closeButton;
    AddShipNumbers(popup, dialog.panel);
    Aligned(Alignment::Left,
            kit::PlainLabel(dialog.panel, "Specials", 36, at::TopLeft(238, 526, 300, 50), kit::kMuted));
    // The view is 330 high: three rows of 88 with two gaps of 12 take 288, and a fourth brings it
    // to 388, so from then on the list scrolls.
    popup.container = kit::ScrollColumn(dialog.panel, 12, at::TopBand(708, 330, 30)).content;
    popup.itemPrefab = row;
    AddEnhanceOffer(popup, dialog.panel);
    popup.lockbar = widgets::Toast(dialog.panel, at::Sized(700, 112));
    return popup.GetObject();
}

Object& BuildShipEvolutionPopup(Transform* parent) {
    constexpr int kSpecialRows = 3;
    auto& popup = NewFrame<ShipEvolutionPopup>(parent);
    // Must come before the lines below, which dereference `topTrans` and `statsTrans`. The stats
    // area of 300 holds the three rows, as 3 * 88 + 2 * 14 = 292.
    DressStages(popup, 260, at::Center(0, -320, 830, 300));
    const Transform& top = *popup.topTrans;
    // Made first in the top group, so the ribbon and the new ship lie over the rays.
    kit::Rays(top, at::Sized(1100, 1100), kit::kSky.WithAlpha(0.45f));
    kit::Ribbon(top, "EVOLVED!", Tone::Violet, at::Center(0, 420, 600, 140));
    popup.icon = kit::Icon(top, "", at::Sized(640, 640));
    const VerticalLayoutGroup& column = kit::Column(*popup.statsTrans, 14, at::Fill());
    for (int i = 0; i < kSpecialRows; ++i) popup.shipEnhanceItems.emplace_back(AddSpecialRow(column));

    // The glow hangs from the popup and not from the top group, so it covers the new ship. The old
    // ship is its child, and one object switches both.
    const Image& glow = kit::Picture(popup, "ui/glow", at::Sized(1000, 1000), kit::kSky);
    popup.tranferEffectGo = glow.GetObject();
    popup.oldIcon = kit::Icon(glow, "", at::Sized(600, 600));
    popup.tranferEffect = SparkSource(popup);

    // Made last so that the flash covers the whole celebration, and stretched by kBleed so that it
    // also reaches past the frame's edges. It starts hidden, and the effect sits on the very
    // picture it is given.
    Image& flash = kit::Hidden(kit::Picture(popup, "", at::Fill(-kBleed)));
    popup.whiteFrame = flash.GetObject().AddComponent<WhiteFrameEffect>();
    popup.whiteFrame->frame = flash;
    popup.whiteFrame->delayTime = 0.1f;
    popup.whiteFrame->duration = 0.35f;
    return popup.GetObject();
}

}  // namespace gear_screens
