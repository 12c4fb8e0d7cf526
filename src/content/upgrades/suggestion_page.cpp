/*
 * Builds the page that presents the next character, or one just unlocked: a backdrop that is one
 * big button, and a band across it that starts with no height. The band holds the character, a
 * progress bar and the unlocked text, and a ribbon with two titles sits on its upper edge.
 * AddContinue runs first so that the band is drawn over the backdrop, and AddBand must run before
 * the ribbon is made, since the ribbon hangs on panelRectTransform.
 */
#include "content/controls/control_widgets.h"
#include "content/menu/menu_parts.h"
#include "content/upgrades/upgrade_pages.h"
#include "engine/canvas/rect_mask.h"
#include "menu/upgrades/ui_character_suggestion.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

// A strip across the screen that unfolds, and shows more of what lies in it as it does.
void AddBand(UICharacterSuggestion& page, const RectTransform& parent) {
    RectTransform& band = kit::Box(parent, "Band", at::MiddleBand(0, 0));
    page.panelRectTransform = band;
    // Three strips, each over the last, make the border: they reach 20, 14 and 5 beyond the band,
    // which leaves 6 of ink, 9 of gold and 5 of ink in view.
    kit::Picture(band, "", at::Fill(0, -20, 0, -20), kit::kInk);
    kit::Picture(band, "", at::Fill(0, -14, 0, -14), kit::kGold);
    kit::Picture(band, "", at::Fill(0, -5, 0, -5), kit::kInk);
    const Image& inside = kit::Picture(band, "", at::Fill(), Color::Hex(0x4F6FD8));
    // Only the inside is masked; the border and the ribbon reach beyond the band and would be cut
    // off by a mask on the band itself.
    inside.GetObject().AddComponent<RectMask>();

    kit::Picture(inside, "ui/glow", at::Center(0, 30, 1100, 1100), kit::kSky.WithAlpha(0.8f));
    page.lightBeamImage = kit::Rays(inside, at::Center(0, 30, 1500, 1500), Color::Hex(0xFFE873, 0.9f));
    page.characterImage = kit::Icon(inside, "", at::Center(0, 60, 660, 660));
    // An ink layer of the same size over the character: how far it is filled decides how much of
    // the picture it hides.
    page.characterFillImage = kit::Icon(*page.characterImage, "", at::Fill());
    page.characterFillImage->SetColor(kit::kInk);
    page.characterFillImage->SetFill(Image::Fill::TopToBottom);

    const widgets::SlicedBarParts bar = widgets::SlicedBar(inside, kit::Tone::Gold, at::Center(0, -355, 760, 88));
    page.fillbarObject = bar.frame.GetObject();
    page.fillbarImage = bar.fill;
    page.persentageText = bar.label;
    // Stands on the same middle as the bar, so the two are kept as separate objects to show in
    // turn.
    page.unlockedTextObject =
        kit::Label(inside, "UNLOCKED!", 96, at::Center(0, -355, 800, 120), kit::kGold).GetObject();
}

// The whole screen is the button.
void AddContinue(UICharacterSuggestion& page, Image& backdrop) {
    Button& button = kit::MakeTappable(kit::Named("Suggestion Continue", backdrop));
    // A white tint changes no colour, so the whole screen doesn't darken at a tap.
    button.pressedTint = kWhite;
    button.onClick.Add(&page, &UICharacterSuggestion::ContinueButton);
    page.continueText = kit::Label(backdrop, "Tap to continue", 56, at::Center(0, -620, 520, 80), kit::kCream);

    UIGamepadButton& gamepad = AddGamepadBadge(button, GamepadButtonType::A, UIGamepadButtonTag::CharacterSuggestion);
    gamepad.buttonsToDisable = UIGamepadButtonTag::CharacterSuggestion;
    // The icon moves from the screen-wide button to the words. The new place is measured from the
    // new parent, so Move has to follow.
    gamepad.gamepadButtonIcon->GetTransform().SetParent(&page.continueText->GetTransform(), false);
    kit::Move(*gamepad.gamepadButtonIcon, at::Left(0, 4, 72, 72));
}

}  // namespace

void BuildCharacterSuggestionPage(const MenuParts& menu) {
    const auto [page, background, safeArea] = widgets::Page<UICharacterSuggestion>(menu.ui, "Character Suggestion");
    AddContinue(page, kit::Backdrop(background));
    AddBand(page, background);

    // Two titles that take turns on one ribbon.
    Text& title =
        kit::Ribbon(*page.panelRectTransform, "NEXT CHARACTER", kit::Tone::Violet, at::Top(0, -30, 780, 140)).title;
    page.nextCharacterText = title;
    const RectTransform& titleRect = RectOf(title);
    // Taken from the first title, so that the second lies exactly over it even if the ribbon's
    // layout changes.
    const Place samePlace{titleRect.AnchorMin(), titleRect.AnchorMax(), titleRect.AnchoredPosition(),
                          titleRect.SizeDelta()};
    page.characterUnlockedText = kit::Label(titleRect.Parent(), "NEW CHARACTER", title.FontSize(), samePlace);
}
