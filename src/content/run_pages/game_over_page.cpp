/*
 * Builds the page for a lost run: one panel that offers a revive beside a timer, and one that
 * offers replay or home. Both grow from the same sad panel and are built hidden, so nothing here
 * decides which one shows or runs the timer. The builders store the pieces in the fields of
 * UIGameOver or bind clicks to its methods. BuildGameOverPage puts both panels, and the scenery
 * behind them, under one canvas group.
 */
#include "content/controls/control_widgets.h"
#include "content/economy/economy_widgets.h"
#include "content/run_pages/page_parts.h"
#include "engine/animation/animation.h"
#include "run/pages/ui_game_over.h"

using namespace Corvane;
using kit::Tone;

namespace run_pages {
namespace {

// Both panels' badges carry this one tag, and each button has its own key: A and B on the offer, Y
// and X on the choice.
constexpr UIGamepadButtonTag kKeys = UIGamepadButtonTag::GameOver;

// What the offer and the choice after it share: a panel with a ribbon and the dazed hero.
Image& AddSadPanel(kit::Parent parent, std::string_view title) {
    Image& panel = kit::Panel(parent, at::Center(0.0f, 0.0f, 820.0f, 960.0f), kit::kLightPanel);
    kit::Ribbon(panel, title, Tone::Red, at::Top(0.0f, 0.0f, 700.0f, 160.0f));

    Image& disc = kit::Picture(panel, "ui/circle", at::Top(0.0f, 320.0f, 400.0f, 400.0f), kit::kInk);
    kit::Rays(disc, at::Fill(), kit::kMuted.WithAlpha(0.5f));
    kit::Named("Face", kit::Icon(disc, "portraits/scout_dazed", at::Center(0.0f, -20.0f, 300.0f, 300.0f)));
    // The stars stand on one arc around the box's middle: the outer two are sqrt(118² + 122²),
    // about 170, away from it, and the upper one 168.
    RectTransform& stars = kit::Box(disc, "Stars");
    kit::Icon(stars, "icons/star", at::Center(-118.0f, 122.0f, 58.0f, 58.0f));
    kit::Icon(stars, "icons/star", at::Center(0.0f, 168.0f, 48.0f, 48.0f));
    kit::Icon(stars, "icons/star", at::Center(118.0f, 122.0f, 62.0f, 62.0f));
    disc.GetObject().AddComponent<Animation>("run_pages/dazed");
    return panel;
}

void AddReviveOffer(UIGameOver& page, kit::Parent parent) {
    Image& panel = kit::Named("Revive Panel", AddSadPanel(parent, "REVIVE?"));
    page.RevivePanal = kit::Hidden(panel).GetObject();
    kit::PlainLabel(panel, "GAME OVER", 64.0f, at::TopBand(-160.0f, 80.0f), kit::kMuted);

    page.fillBar = kit::Bar(panel, Tone::Red, at::Bottom(50.0f, 345.0f, 580.0f, 64.0f)).fill;
    // The bar runs from -290 to 290 and the clock from -345 to -195 at the same height, so the
    // clock, added later, covers the bar's left end.
    Image& clock = kit::Picture(panel, "ui/circle", at::Bottom(-270.0f, 345.0f, 150.0f, 150.0f), kit::kRed);
    page.timerText = kit::Label(clock, "", 100.0f, at::Fill());

    page.reviveButton =
        BuildRewardedVideoButton(panel, "REVIVE", at::Bottom(0.0f, 145.0f, 680.0f, 180.0f), Tone::Green);
    AddGamepadBadge(*page.reviveButton->GetComponent<Button>(), GamepadButtonType::A, kKeys);

    // The negative offset puts its middle 100 below the panel's lower edge, apart from the green
    // button.
    Button& decline = kit::TextButton(panel, "No thanks", at::Bottom(0.0f, -100.0f, 380.0f, kit::kSmallestTarget));
    decline.onClick.Add(&page, &UIGameOver::DeclineRevive);
    AddGamepadBadge(decline, GamepadButtonType::B, kKeys);
}

void AddLastChoice(UIGameOver& page, kit::Parent parent) {
    Image& panel = kit::Named("Fail Panel", AddSadPanel(parent, "GAME OVER"));
    page.FailPanal = kit::Hidden(panel).GetObject();

    Button& replay =
        IconAndTextButton(panel, "icons/refresh", "REPLAY", Tone::Green, at::Bottom(0.0f, 315.0f, 620.0f, 180.0f));
    replay.onClick.Add(&page, &UIGameOver::Replay);
    AddGamepadBadge(replay, GamepadButtonType::Y, kKeys);

    Button& home = IconAndTextButton(panel, "icons/home", "HOME", Tone::Blue, at::Bottom(0.0f, 125.0f, 420.0f, 132.0f));
    home.onClick.Add(&page, &UIGameOver::OnPauseExitButtonClicked);
    AddGamepadBadge(home, GamepadButtonType::X, kKeys);
}

}  // namespace

void BuildGameOverPage(UIController& ui) {
    const auto [page, background, safeArea] = widgets::Page<UIGameOver>(ui, "Game Over Page");
    // The dots hang on the background, outside the content's group, so a change to that group's
    // alpha leaves them as they are.
    page.dotsBackground = Dots(background, Color::Hex(0x262445));

    RectTransform& content = kit::Box(safeArea, "Content");
    page.contentCanvasGroup = GroupOf(content);
    page.PanelBg = FaintScenery(content, Color::Hex(0x9A6AC8, 0.2f));
    AddReviveOffer(page, content);
    AddLastChoice(page, content);
}

}  // namespace run_pages
