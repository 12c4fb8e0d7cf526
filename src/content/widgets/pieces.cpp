/*
 * Makes the buttons and the bar that pages share, by adding the game's own components to shapes
 * from the kit. The button functions build on each other: ExplorerIconButton starts from
 * ExplorerButton, and WithBadge extends a finished one.
 */
#include "content/widgets/widgets.h"

using namespace Corvane;

namespace widgets {

namespace {

// When it is off, it looks like every other button that is.
class KitButtonExplorer : public ButtonExplorer {
public:
    void SetState(bool enable) override {
        // The base class runs first, and the kit's look is then laid over its result. Other
        // disable types keep the look that the base gives them.
        ButtonExplorer::SetState(enable);
        if (disableType == DisableType::MATERIAL) kit::ShowAvailable(*this, enable);
    }
};

}  // namespace

ButtonExplorer& ExplorerButton(kit::Parent parent, std::string_view text, kit::Tone tone, const Place& place) {
    const kit::ButtonParts parts = kit::ButtonFace(parent, text, tone, place);
    auto& button = parts.face.GetObject().AddComponent<KitButtonExplorer>();
    button.mainBg = parts.face;
    button.titleText = parts.label;
    button.disableType = ButtonExplorer::DisableType::MATERIAL;
    return button;
}

ButtonExplorer& ExplorerIconButton(kit::Parent parent, std::string name, std::string_view sprite, kit::Tone tone,
                                   const Place& place) {
    // The name has to be passed in, since a button named after its empty text could not be told
    // apart.
    ButtonExplorer& button = kit::Named(std::move(name), ExplorerButton(parent, "", tone, place));
    button.mainIcon = kit::ButtonIcon(button, sprite);
    return button;
}

ButtonExplorer& WithBadge(ButtonExplorer& button) {
    button.notifyIcon = kit::Hidden(kit::Badge(button)).GetObject();
    return button;
}

SlicedBarParts SlicedBar(kit::Parent parent, kit::Tone tone, const Place& place) {
    RectTransform& groove = kit::Groove(parent, place);
    auto& fill = kit::Box(groove, "Fill").GetObject().AddComponent<SlicedFilledImage>(kit::Toned("fill", tone));
    fill.raycastTarget = false;
    fill.SetPreserveBorder(true);
    // In a thin bar the borders shrink on both axes, so that the ends stay round.
    const float height = groove.Size().y;
    // A sprite 60 high in a bar 30 high gives 2, which halves the borders; in a bar 100 high it
    // stays 1, so they never grow. The check keeps a bar without height from dividing by zero.
    if (height > 0.0f) fill.SetPixelsPerUnitMultiplier(std::max(1.0f, fill.GetSprite().Size().y / height));
    // The frame is the groove's parent and must carry an Image, because the result is dereferenced
    // unchecked.
    return {*groove.Parent()->GetComponent<Image>(), fill, kit::BarLabel(groove, place.size.y)};
}

}  // namespace widgets
