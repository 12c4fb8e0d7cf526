/*
 * Builds the three run pages and supplies the small pieces that they share. The in-run page comes
 * first, because the level-complete page is given a reference to it.
 */
#include "content/run_pages/run_pages.h"

#include "content/run_pages/page_parts.h"

void BuildRunPages(Corvane::UIController& ui) {
    Corvane::UIGame& gamePage = run_pages::BuildGamePage(ui);
    run_pages::BuildCompletePage(ui, gamePage);
    run_pages::BuildGameOverPage(ui);
}

namespace run_pages {

Corvane::DotsBackground Dots(kit::Parent parent, Color baseColor) {
    auto& graphic = kit::Box(parent, "Dots").GetObject().AddComponent<Corvane::BackgroundUI>();
    return {graphic, baseColor, kWhite.WithAlpha(0.035f), {0.12f, 0.2f}};
}

Image& FaintScenery(kit::Parent parent, Color tint) {
    return kit::Picture(parent, "", at::Sized(1440.0f, 2560.0f), tint);
}

CanvasGroup& GroupOf(const Component& piece) {
    // Reuses a group that the object already has, so asking twice doesn't add a second one.
    return piece.GetObject().GetOrAddComponent<CanvasGroup>();
}

Button& IconAndTextButton(kit::Parent parent, std::string_view icon, std::string_view text, kit::Tone tone,
                          const Place& place) {
    Button& button = kit::Button(parent, text, tone, place);
    const kit::ButtonParts parts = kit::PartsOf(button);
    // The icon is half the button's height, so the place needs a fixed height. At 180 the icon is
    // 90 wide and spans 40 to 130, and the label starts at 140.
    const float iconSize = place.size.y * 0.5f;
    kit::Icon(parts.content, icon, at::Left(40.0f + iconSize * 0.5f, 0.0f, iconSize, iconSize));
    kit::Move(parts.label, at::Fill(50.0f + iconSize, 6.0f, 40.0f, 0.0f));
    return button;
}

}  // namespace run_pages
