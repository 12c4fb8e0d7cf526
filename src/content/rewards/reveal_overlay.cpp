/*
 * Builds the overlay that shows what the player has gained: an upgrade, a set of abilities, or a
 * chest that opens. Its stages start hidden, and ImageFlipEffect receives them to show them later.
 * The order of the calls in BuildRevealOverlay is also the order of drawing: the dark backdrop,
 * rays and burst lie behind the stages, and the sparkle lies over them.
 */
#include "content/rewards/reward_screens.h"
#include "engine/particles/effects.h"
#include "engine/particles/particle_system.h"
#include "menu/reveal/image_flip_effect.h"

namespace {

constexpr float kTitleHeight = 560.0f;  // above the middle of the screen

struct AbilityCard {
    std::string_view name;
    std::string_view icon;
    kit::Tone tone;
};

// A taste of the abilities.
constexpr std::array<AbilityCard, 3> kAbilityCards{{
    {"Shield", "icons/shield", kit::Tone::Blue},
    {"Fire", "icons/fire", kit::Tone::Red},
    {"Storm", "icons/storm", kit::Tone::Violet},
}};

// Hides the effect and not the box around it, so activating the returned effect is enough to bring
// it up. The box has no size and merely marks the middle of the overlay.
ParticleSystem& AddEffect(const RectTransform& overlay, std::string_view name) {
    return kit::Hidden(Effects::Create(name, &kit::Box(overlay, std::string(name), at::Sized(0, 0))));
}

// One of the things that the overlay shows: hidden, with its title.
RectTransform& AddStage(const RectTransform& overlay, std::string name, std::string_view title, kit::Tone tone) {
    RectTransform& stage = kit::Hidden(kit::Box(overlay, std::move(name)));
    kit::Ribbon(stage, title, tone, at::Center(0, kTitleHeight, 720, 150));
    return stage;
}

void AddUpgradePicture(ImageFlipEffect& effect, const RectTransform& overlay) {
    const RectTransform& stage = AddStage(overlay, "Upgrade", "POWER UP!", kit::Tone::Green);
    const Image& medal = kit::Icon(stage, "ui/medal", at::Sized(620, 620));
    kit::Icon(medal, "icons/power", at::Sized(330, 330));
    kit::Icon(medal, "icons/upgrade", at::Center(200, -190, 220, 220));
    kit::Label(stage, "You fight harder from now on", 52, at::Center(0, -470, 900, 80), kit::kCream);
    // The stage is hidden at this point, so the swelling plays when the effect activates it.
    PopInWhenShown(stage);
    effect.flipImage = stage.GetObject();
}

void AddAbilityCards(ImageFlipEffect& effect, const RectTransform& overlay) {
    constexpr float kCardPitch = 336.0f;
    const RectTransform& stage = AddStage(overlay, "Ability Cards", "NEW ABILITIES!", kit::Tone::Violet);
    kit::Label(stage, "Pick one between rooms", 52, at::Center(0, -470, 900, 80), kit::kCream);
    // The cards stand at -336, 0 and 336, and being 312 wide they leave gaps of 24. Starting one
    // pitch to the left centres exactly three cards; with a fourth in kAbilityCards the row would
    // sit off centre.
    float x = -kCardPitch;
    for (const AbilityCard& ability : kAbilityCards) {
        const Image& card = kit::Panel(stage, at::Center(x, 0, 312, 480), kit::kCream);
        PrizeTile(card, ability.icon, ability.tone, at::Top(0, 182, 268, 320));
        kit::PlainLabel(card, ability.name, 56, at::BottomBand(74, 80, 20));
        // The cards are listed from left to right, in the order of kAbilityCards.
        effect.cards.emplace_back(RectOf(card));
        x += kCardPitch;
    }
    effect.CardsImg = stage.GetObject();
    effect.enterY = -1600.0f;  // below the tallest screen
}

void AddChest(ImageFlipEffect& effect, const RectTransform& overlay) {
    const RectTransform& closed = AddStage(overlay, "Closed Chest", "GEAR CHEST", kit::Tone::Gold);
    Image& chest = kit::Named("Chest", kit::Icon(closed, "chests/wooden", at::Sized(600, 600)));
    // The picture and the button below call the same method, so a tap on either claims the chest.
    kit::MakeTappable(chest).onClick.Add(&effect, &ImageFlipEffect::ChestClaim);
    kit::Button(closed, "OPEN", kit::Tone::Green, at::Center(0, -500, 540, kit::kMainButtonHeight))
        .onClick.Add(&effect, &ImageFlipEffect::ChestClaim);
    PopInWhenShown(closed);
    effect.ChestClosed = closed.GetObject();

    const RectTransform& open = AddStage(overlay, "Open Chest", "NEW GEAR!", kit::Tone::Gold);
    kit::Icon(open, "chests/wooden_open", at::Sized(600, 600));
    effect.ChestOpen = open.GetObject();
    // The row belongs to the overlay and not to the open chest's stage, so showing that stage does
    // not show the row: it has to be activated by itself.
    effect.ChestContainer = kit::Hidden(kit::Row(overlay, 24, at::Center(0, -470, 1000, 240))).GetObject();
}

}  // namespace

ImageFlipEffect& BuildRevealOverlay(const MenuParts& menu) {
    const RectTransform& overlay = kit::Box(menu.dialogs, "Reveal");
    auto& effect = overlay.GetObject().AddComponent<ImageFlipEffect>();

    effect.darkBG = kit::Hidden(kit::Backdrop(overlay, kit::kShade.WithAlpha(0.94f))).GetObject();
    effect.BGParticle = AddEffect(overlay, "Reveal Rays");
    effect.BrustParticle = AddEffect(overlay, "Reveal Burst");
    AddUpgradePicture(effect, overlay);
    AddAbilityCards(effect, overlay);
    AddChest(effect, overlay);
    effect.particleSystem = AddEffect(overlay, "Reveal Sparkle");

    // Collects the tab buttons, the one that hides all panels, and the main menu's play and
    // settings buttons. The list is taken as it stands now, so panels must have been entered with
    // their buttons before this runs; a later one would be missing from it.
    for (const PanelManager::PanelData& panel : menu.panels.panels) effect.MainmenuButton.push_back(panel.button);
    effect.MainmenuButton.push_back(menu.panels.hideAllButton);
    effect.MainmenuButton.push_back(menu.mainMenu.tapToPlayButton);
    effect.MainmenuButton.push_back(menu.mainMenu.settingsButton);
    return effect;
}
