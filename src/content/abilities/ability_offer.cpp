/*
 * Builds the damage flash and the screen on which the player picks one of three abilities during a
 * run. InGameAbility and the slot machine share one root object, and the offer panel below it
 * starts hidden. The reels are lasting places in that panel, and the machine gets their inner
 * boxes together with the template for the cards.
 */
#include <limits>

#include "content/abilities/abilities.h"
#include "content/abilities/ability_cards.h"
#include "content/controls/control_widgets.h"
#include "content/run_pages/page_parts.h"
#include "engine/render/sprite.h"
#include "player/abilities/in_game_ability.h"
#include "player/abilities/offer/ability_card_ui.h"
#include "player/abilities/offer/ability_slot_machine_ui.h"
#include "run/pages/ui_game.h"

using namespace Corvane;
using kit::Tone;

namespace {

// Cards are 332 wide, so reels 350 apart leave 18 units between them, and the three together take
// 1032.
constexpr float kReelSpacing = 350.0f;
constexpr Color kOfferBackground = Color::Hex(0x24224A);
constexpr float kTallScreenShare = 1.0f;  // of a taller screen's room that the title and the button move apart by

// The place of one card. The gamepad presses the reel, which outlasts its cards.
RectTransform& AddReel(kit::Parent parent, float x, GamepadButtonType gamepadButton) {
    const RectTransform& reel = kit::Box(parent, "Reel", at::Center(x, -10.0f, kAbilityCardSize.x, kAbilityCardSize.y));
    // A box of its own for the cards keeps them apart from the badge, which belongs to the reel.
    // This box, not the reel, is what the machine receives.
    RectTransform& panel = kit::Box(reel, "Card Holder");
    auto& button = reel.GetObject().AddComponent<Button>();
    // The card is looked up at each press, because the one present when the reel was built may
    // have been replaced. With no card in the holder the press does nothing.
    button.onClick.Add(&panel, [&panel] {
        if (const auto* card = panel.GetComponentInChildren<AbilityCardUI>()) card->OnSelectClicked();
    });
    AddGamepadBadge(button, gamepadButton, UIGamepadButtonTag::Game);
    return panel;
}

Button& AddRerollButton(kit::Parent parent) {
    Button& button = kit::Button(parent, "RE-ROLL", Tone::Blue, at::Center(0.0f, -560.0f, 540.0f, 140.0f));
    kit::SpreadOnTallScreens(button, kTallScreenShare);
    const kit::ButtonParts parts = kit::PartsOf(button);
    kit::Icon(parts.content, "icons/refresh", at::Left(74.0f, 0.0f, 76.0f, 76.0f));
    kit::Icon(parts.content, "icons/video", at::Right(76.0f, 0.0f, 84.0f, 84.0f));
    // The left icon ends 112 units in and the right one 118, so these insets leave 12 units free
    // on either side of the text.
    kit::Move(parts.label, at::Fill(124.0f, 6.0f, 130.0f, 0.0f));
    AddGamepadBadge(button, GamepadButtonType::Y, UIGamepadButtonTag::Game);
    return button;
}

void AddSlotMachine(Object& owner, const RectTransform& panel) {
    auto& machine = owner.AddComponent<AbilitySlotMachineUI>();
    machine.abilityCardPrefab = AbilityCardTemplate();
    machine.panel1 = AddReel(panel, -kReelSpacing, GamepadButtonType::X);
    machine.panel2 = AddReel(panel, 0.0f, GamepadButtonType::A);
    machine.panel3 = AddReel(panel, kReelSpacing, GamepadButtonType::B);

    // Hidden from the start; the machine keeps the button's object in RefreshButton, through which
    // it can be shown.
    Button& reroll = kit::Hidden(AddRerollButton(panel));
    // One press reaches both handlers.
    reroll.onClick.Add(&machine, &AbilitySlotMachineUI::GeneralButton);
    reroll.onClick.Add(&machine, &AbilitySlotMachineUI::ShowCardsButton);
    machine.RefreshButton = reroll.GetObject();
}

}  // namespace

void BuildInGameAbility(UIGame& page) {
    Object& root = kit::Box(page, "Abilities").GetObject();
    auto& abilities = root.AddComponent<InGameAbility>();
    abilities.uigame = page;
    abilities.DamageEffect = kit::Hidden(kit::Picture(root, "abilities/damage_flash", at::Fill()));
    // The flash stretches a small picture over the whole screen: its largest copy is made now rather than at the
    // first hit of a fight.
    abilities.DamageEffect->GetSprite().Region(std::numeric_limits<float>::max());

    // Added after the flash, so the offer covers it. Inside the panel the order counts as well:
    // backdrop, scenery, glow, then title and reels on top.
    const RectTransform& panel = kit::Hidden(kit::Box(root, "Ability Offer"));
    abilities.abilityPanelObject = panel.GetObject();
    abilities.abilityPanelCanvasGroup = run_pages::GroupOf(panel);
    kit::Backdrop(panel, kOfferBackground);
    abilities.PanelBg = run_pages::FaintScenery(panel, kit::kMuted.WithAlpha(0.2f));
    kit::Picture(panel, "ui/glow", at::Sized(1900.0f, 1700.0f), kit::kViolet.WithAlpha(0.3f));
    const kit::RibbonParts title =
        kit::Ribbon(panel, "CHOOSE AN ABILITY", Tone::Violet, at::Center(0.0f, 580.0f, 820.0f, 150.0f));
    kit::SpreadOnTallScreens(title.banner, kTallScreenShare);
    // The machine sits on the root and not on the panel, so hiding the panel does not switch the
    // component off.
    AddSlotMachine(root, panel);
}
