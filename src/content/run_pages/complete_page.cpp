/*
 * Builds the page that reports a completed level: a heading with a badge, the rewards panel, and
 * the collect and continue buttons with a multiplier bar. BuildCompletePage stacks these in one
 * column, and the helpers store the parts in the fields of UIComplete as they go. Some parts
 * belong to UIGame instead, namely the badge and the row of gifts, and the row's animation calls
 * back into it, so the game page must exist before this one is built. The badge and the gifts
 * start hidden, and the bar's hand starts still.
 */
#include <array>

#include "content/controls/control_widgets.h"
#include "content/run_pages/page_parts.h"
#include "engine/animation/animation.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/particles/effects.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_2d.h"
#include "run/pages/reward_system.h"
#include "run/pages/ui_complete.h"
#include "run/pages/ui_game.h"

using namespace Corvane;
using kit::Tone;

namespace run_pages {
namespace {

constexpr float kWidth = 940.0f;      // of the rewards panel and the multiplier bar
constexpr float kBarHeight = 256.0f;  // with the hand
constexpr float kZoneWidth = 182.0f;

struct Zone {
    std::string_view multiplier;
    Color color;
};

// Five zones of 182 make 910, which leaves 15 on either side within the 940 of the bar. A
// different count also needs a new starting x in AddZones.
constexpr std::array<Zone, 5> kZones{
    {{"2", kit::kBlue}, {"3", kit::kGreen}, {"5", kit::kRed}, {"3", kit::kGreen}, {"2", kit::kBlue}}};

// Takes a share of the height that the column has left.
void AddGap(kit::Parent column, float weight) {
    // The weights on this page are 1, 0.5, 0.7, 0.3 and 1, or 3.5 together, so 350 spare units
    // would be split into 100, 50, 70, 30 and 100.
    kit::Box(column, "Gap", at::Sized(0.0f, 0.0f)).GetObject().AddComponent<LayoutElement>().SetFlexibleHeight(weight);
}

Object& AddBadge(kit::Parent parent) {
    RectTransform& badge = kit::Box(parent, "Badge", at::Top(0.0f, 170.0f, 330.0f, 330.0f));
    kit::Rays(badge, at::Sized(1500.0f, 1500.0f), kit::kSky.WithAlpha(0.16f));
    Image& medal = kit::Named("Medal", kit::Icon(badge, "ui/medal", at::Fill()));
    kit::Icon(medal, "portraits/scout_head", at::Fill(62.0f));
    kit::Named("Left Star", kit::Icon(badge, "icons/star", at::Center(-250.0f, -70.0f, 120.0f, 120.0f)));
    kit::Named("Right Star", kit::Icon(badge, "icons/star", at::Center(250.0f, -70.0f, 120.0f, 120.0f)));
    // The burst waits for activation, and the badge is returned hidden, so the confetti starts
    // when the badge is shown and not when the page is built.
    Effects::Create("Confetti", &kit::Box(badge, "Burst", at::Center(0.0f, -300.0f, 0.0f, 0.0f)),
                    Effects::Start::WhenActivated);
    badge.GetObject().AddComponent<Animation>("run_pages/badge");
    return kit::Hidden(badge).GetObject();
}

void AddHeading(UIComplete& page, UIGame& gamePage, kit::Parent column) {
    RectTransform& heading = kit::Box(column, "Heading", at::Sized(kWidth, 540.0f));
    RectTransform& badgeHolder = kit::Box(heading, "Badge Holder");
    page.BadgeminiPanel = badgeHolder.GetObject();
    // The badge sits inside this page's holder, yet the game page keeps the reference to it.
    gamePage.BadgeComplete = AddBadge(badgeHolder);
    page.levelText = kit::Ribbon(heading, "", Tone::Blue, at::Top(0.0f, 385.0f, 680.0f, 140.0f)).title;
    kit::Label(heading, "COMPLETE!", 64.0f, at::Top(0.0f, 502.0f, 600.0f, 76.0f), kit::kGold);
}

// Returns the text of the amount, which reads "0" until the page writes to it. With x at -228 and
// 228, the tiles of 436 span -446 to -10 and 10 to 446, leaving 20 between them and 24 to the
// panel's edges.
Text& AddGain(kit::Parent panel, std::string_view icon, std::string_view caption, float x) {
    Image& tile = kit::Card(panel, at::Top(x, 118.0f, 436.0f, 188.0f));
    kit::Icon(tile, icon, at::Left(96.0f, 0.0f, 132.0f, 132.0f));
    kit::PlainLabel(tile, caption, 36.0f, at::Right(138.0f, -48.0f, 240.0f, 44.0f), kit::kMuted);
    return kit::Label(tile, "0", 76.0f, at::Right(138.0f, 22.0f, 240.0f, 90.0f));
}

// What goes into the player's stores: the amounts pop up one after another, each with its sound.
void AddGifts(UIComplete& page, UIGame& gamePage, kit::Parent panel) {
    Image& shelf = kit::Card(panel, at::BottomBand(66.0f, 92.0f, 24.0f), kit::kInk);
    kit::PlainLabel(shelf, "REWARDS", 34.0f, at::Left(120.0f, 0.0f, 190.0f, 60.0f), kit::kMuted);
    RectTransform& holder = kit::Box(shelf, "Gifts Holder", at::Fill(236.0f, 0.0f, 8.0f, 0.0f));
    // The page holds this outer box and the game page holds the row inside it, so the two can be
    // shown or hidden separately.
    page.RewardsminiPanel = holder.GetObject();

    HorizontalLayoutGroup& row = kit::Row(holder, 34.0f, at::Fill());
    // Returns both parts of the counter, because energy needs its frame as well as its value: the
    // frame is what tells whether that gift is in use.
    const auto addGift = [&row](std::string name, std::string_view icon) {
        const kit::CounterParts gift = kit::Counter(row, icon, at::Sized(184.0f, 66.0f));
        kit::Named(std::move(name), gift.frame);
        return gift;
    };
    page.LevelCoins = addGift("Coins Gift", "icons/coin").value;
    page.LevelResources = addGift("Resources Gift", "icons/resources").value;
    const kit::CounterParts energy = addGift("Energy Gift", "icons/energy");
    page.LevelEnergy = energy.value;
    page.EnergyUi = energy.frame.GetObject();

    auto& popUp = row.GetObject().AddComponent<Animation>("run_pages/acquire");
    popUp.Listen("Coins", {&gamePage, &UIGame::AcquireG});
    popUp.Listen("Resources", {&gamePage, &UIGame::AcquireS});
    // This runs after the function has returned, so it holds its own references to the game page
    // and the energy frame. If the frame is switched off, the event passes without a call to
    // AcquireE.
    popUp.Listen("Energy", {&gamePage, [game = Ref<UIGame>(gamePage), energyUi = page.EnergyUi] {
                                if (energyUi->IsActiveSelf()) game->AcquireE();
                            }});
    gamePage.AcquirePanel = kit::Hidden(row).GetObject();
}

void AddRewardsPanel(UIComplete& page, UIGame& gamePage, kit::Parent column) {
    // The page gives this rectangle its height and no width, so the panel reaches out to both sides of it.
    page.panelRectTransform = kit::Box(column, "Rewards", at::Sized(0.0f, 335.0f));
    // Insets of -470 on both sides of a rectangle 0 wide give the 940 of kWidth.
    Image& panel = kit::Panel(*page.panelRectTransform, at::Fill(-kWidth * 0.5f, 0.0f, -kWidth * 0.5f, 0.0f));
    page.moneyGainedText = AddGain(panel, "icons/coin", "Coins", -228.0f);
    page.experienceGainedText = AddGain(panel, "icons/experience", "Experience", 228.0f);
    // The row spans 230 to 686 from the panel's top, just under the gain tiles, which end at 212.
    // At its first height of 335 the panel has no room for it; the gifts shelf hangs on the bottom
    // edge and moves down as the panel grows.
    page.cardsContainerTransform = kit::Row(panel, 20.0f, at::TopBand(458.0f, 456.0f, 24.0f)).GetTransform();
    page.dropCardPrefab = CardCell();
    AddGifts(page, gamePage, panel);
}

void AddZones(kit::Parent bar) {
    const Vector2 zoneSize{kZoneWidth, 92.0f};
    Image& frame = kit::Card(bar, at::Top(0.0f, 90.0f, kWidth, 122.0f), kit::kCream);
    // The middle of the first of five zones: x runs through -364, -182, 0, 182 and 364.
    float x = -2.0f * kZoneWidth;
    for (const Zone& zone : kZones) {
        Image& tile = kit::Chip(frame, at::Center(x, 0.0f, zoneSize.x, zoneSize.y), zone.color);
        // The colour also picks the size of the text, so a zone that turns red gets the larger
        // label.
        kit::Label(tile, "x" + std::string(zone.multiplier), zone.color == kit::kRed ? 72.0f : 56.0f, at::Fill());
        // The name is the bare number, "5" where the label says "x5". "2" and "3" each occur
        // twice, so a name gives the multiplier but not which zone it is.
        Object& object = kit::Named(std::string(zone.multiplier), tile).GetObject();
        object.SetLayer(Layers::Number("RewardLayer"));
        // The trigger is as large as the tile and the tiles touch, so there is no dead space
        // between zones.
        object.AddComponent<BoxCollider2D>(zoneSize).SetTrigger(true);
        x += kZoneWidth;
    }
}

rewardSystem& AddMultiplierBar(UIComplete& page, kit::Parent button) {
    // The middle lies half the bar's height above the button's top edge, so the bar's bottom edge
    // meets the button.
    RectTransform& bar = kit::Box(button, "Multiplier", at::Top(0.0f, -kBarHeight * 0.5f, kWidth, kBarHeight));
    // This group covers the bar alone. The collect button's own group covers the bar too, since
    // the bar is its child.
    page.RewardsSystem = GroupOf(bar);
    AddZones(bar);

    // A point without size, level with the middle of the zones at 90. At x = -380 it starts within
    // the first zone, which spans -455 to -273.
    Object& hand = kit::Box(bar, "Hand", at::Top(-380.0f, 90.0f, 0.0f, 0.0f)).GetObject();
    kit::Picture(hand, "ui/pointer", at::Center(0.0f, 70.0f, 56.0f, 42.0f), kit::kGold);
    kit::Icon(hand, "icons/hand", at::Center(18.0f, -86.0f, 116.0f, 116.0f));
    hand.SetLayer(Layers::Number("UIBody"));

    auto& multiplier = hand.AddComponent<rewardSystem>();
    multiplier.Hand = hand.AddComponent<CircleCollider2D>(1.0f);
    multiplier.Hand->SetTrigger(true);
    // With the collider off and the animation at speed 0, the hand neither touches a zone nor
    // moves until both are turned on.
    multiplier.Hand->SetEnabled(false);
    multiplier.handAnim = hand.AddComponent<Animation>("run_pages/sweep");
    multiplier.handAnim->speed = 0.0f;
    return multiplier;
}

// Each button has a holder, which keeps its place in the column while it is hidden or lifted by a hint. The multiplier
// bar hangs on the collect button, so that the hint lifts the two together.
void AddButtons(UIComplete& page, kit::Parent column) {
    constexpr float kHeight = kit::kMainButtonHeight;
    // The holder is as high as the button and the bar together, so the column keeps room for the
    // bar although it is a child of the button.
    RectTransform& holder = kit::Box(column, "Collect Holder", at::Sized(kWidth, kHeight + kBarHeight));
    Button& collect = kit::Button(holder, "COLLECT", Tone::Gold, at::Bottom(0.0f, kHeight * 0.5f, 760.0f, kHeight));
    rewardSystem& multiplier = AddMultiplierBar(page, collect);
    const kit::ButtonParts parts = kit::PartsOf(collect);
    HorizontalLayoutGroup& line = kit::Row(parts.content, 22.0f, at::Fill(30.0f, 6.0f, 30.0f, 0.0f));
    page.collectAdMark = kit::Icon(line, "icons/video", at::Sized(100.0f, 100.0f)).GetObject();
    // The order of children is the order in the line, so the label joins after the video mark and
    // before the reward. Their widths, 100, 340 and 180 with two gaps of 22, make 664 of the
    // button's 760.
    parts.label.GetTransform().SetParent(&line.GetTransform(), false);
    parts.label.SetFontSize(72.0f);
    kit::Move(parts.label, at::Sized(340.0f, 100.0f));
    multiplier.rewardToShow = kit::Label(line, "", 72.0f, at::Sized(180.0f, 100.0f));
    multiplier.ClaimBtn = collect;
    page.collectButton = collect;
    page.collectButtonCanvas = GroupOf(collect);
    AddGamepadBadge(collect, GamepadButtonType::A, UIGamepadButtonTag::Complete);

    AddGap(column, 0.3f);
    const Place continuePlace = at::Sized(360.0f, kit::kSmallestTarget);
    page.continueButton =
        kit::TextButton(kit::Box(column, "Continue Holder", continuePlace), "Continue", continuePlace);
    page.continueButtonCanvas = GroupOf(*page.continueButton);
    AddGamepadBadge(*page.continueButton, GamepadButtonType::B, UIGamepadButtonTag::Complete);
}

}  // namespace

void BuildCompletePage(UIController& ui, UIGame& gamePage) {
    const auto [page, background, safeArea] = widgets::Page<UIComplete>(ui, "Complete Page");
    page.dotsBackground = Dots(background, Color::Hex(0x1E2456));
    page.PanelBg = FaintScenery(background, Color::Hex(0x5A6CFF, 0.2f));

    VerticalLayoutGroup& column = kit::Column(safeArea, 0.0f, at::MiddleBand(0.0f, 1910.0f));
    kit::StretchOnTallScreens(column, 0.8f);  // the gaps take it
    page.panelContentCanvasGroup = GroupOf(column);
    AddGap(column, 1.0f);
    AddHeading(page, gamePage, column);
    AddGap(column, 0.5f);
    AddRewardsPanel(page, gamePage, column);
    AddGap(column, 0.7f);
    AddButtons(page, column);
    AddGap(column, 1.0f);
}

}  // namespace run_pages
