/*
 * Builds the frame and the prize card that the hub's windows share. HubWindow makes a hidden
 * dialog with a close button and leaves it to the caller to add a window component and bind the
 * button. PrizePanel makes the hidden card, and AddPrizeDisplay links one to a PrizeWindow after
 * putting the balance on the same panel, so that the card is drawn over the balance.
 */
#include "content/hub/window_parts.h"

#include "content/controls/control_widgets.h"
#include "content/economy/economy_widgets.h"
#include "content/menu/gamepad_handover.h"
#include "economy/hub/prize_window.h"
#include "engine/animation/animator.h"

using namespace Corvane;

HubWindowParts HubWindow(kit::Parent parent, std::string name, std::string_view title, kit::Tone tone, Vector2 size) {
    const kit::DialogParts dialog = kit::Dialog(parent, title, tone, size);
    Object& root = kit::Hidden(kit::Named(std::move(name), dialog.root)).GetObject();
    root.AddComponent<GamepadHandover>();
    // The animator sits on the panel, which is the backdrop's sibling, and not on the root above
    // them both.
    dialog.panel.GetObject().AddComponent<Animator>("hub/window");

    Button& close = kit::CloseButton(dialog.panel, at::TopRight(38, 22, 108, 108));
    AddGamepadBadge(close, GamepadButtonType::B, UIGamepadButtonTag::Settings);
    return {root, dialog.panel, close};
}

PrizePanelParts PrizePanel(kit::Parent parent, std::string_view heading, const Place& place) {
    // The pieces are centred on the place and have sizes of their own, so a place of no size will
    // do.
    Object& root = kit::Hidden(kit::Box(parent, "Prize", place)).GetObject();
    root.AddComponent<CanvasGroup>();
    kit::Picture(root, "ui/glow", at::Sized(1000, 1000), kit::kInk);
    kit::Rays(root, at::Sized(900, 900), kit::kGold.WithAlpha(0.7f));

    const Image& card = kit::Named("Prize Card", kit::Picture(root, "ui/panel", at::Sized(440, 430), kit::kCream));
    kit::Picture(card, "ui/glow", at::Top(0, 190, 400, 340), kit::kGold);
    kit::Picture(card, "ui/sparkle", at::Top(-160, 130, 56, 56), kit::kGold);
    kit::Picture(card, "ui/sparkle", at::Top(158, 250, 44, 44), kit::kGold);
    Image& icon = kit::Named("Prize Icon", kit::Icon(card, "", at::Top(0, 185, 220, 220)));
    Text& count = kit::Label(card, "", 96, at::BottomBand(72, 110, 30), kit::kGold);
    // A ribbon stops taps by default, which would make the card block what lies under it.
    kit::Ribbon(card, heading, kit::Tone::Green, at::Top(0, 0, 400, 104), kit::RibbonTaps::PassOn);

    root.AddComponent<Animator>("hub/prize");
    return {root, icon, count};
}

void AddPrizeDisplay(Nimbrel::PrizeWindow& window, const Image& panel, std::string_view heading, const Place& place,
                     Vector2 balanceAt) {
    BuildCurrencyCounter(panel, CurrencyType::Coins, at::Top(balanceAt.x, balanceAt.y, 280, 76));
    const PrizePanelParts prize = PrizePanel(panel, heading, place);
    window.ResultPanel = prize.root;
    window.ResultIcon = prize.icon;
    window.ResultCount = prize.count;
}
