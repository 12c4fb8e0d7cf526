/*
 * Creates the canvases that a scene's interface stands on. MainCanvas makes the root with its fade
 * overlay and its UIController, and PageRoot hangs page canvases under that controller. TopCanvas
 * serves whatever needs a drawing order of its own, the overlay included.
 */
#include "content/economy/economy_services.h"
#include "content/widgets/widgets.h"
#include "ui/overlay/overlay_panels.h"

using namespace Corvane;

namespace widgets {

namespace {

void AddOverlay(const Canvas& mainCanvas) {
    Canvas& canvas = TopCanvas(mainCanvas, "Overlay", Overlay::kSortingOrder);
    // Only the canvas is disabled. Its object stays active, and so does the panel on it, which can
    // still be called to show it.
    canvas.SetEnabled(false);
    auto& panel = canvas.GetObject().AddComponent<FadeOverlayPanel>();
    panel.showEasingType = Ease::Type::SineOut;
    panel.hideEasingType = Ease::Type::SineIn;
    kit::Backdrop(canvas, kit::kInk);

    RectTransform& loading = kit::Box(canvas, "Loading", at::Sized(600, 360));
    kit::Rays(loading, at::Center(0, 60, 620, 620), kWhite.WithAlpha(0.12f));
    kit::Icon(loading, "portraits/scout_head", at::Center(0, 60, 230, 230));
    kit::Label(loading, "Loading..", 56, at::Center(0, -130, 600, 80), kit::kCream);
    panel.loadingObject = loading.GetObject();
}

}  // namespace

UIController& MainCanvas() {
    const Canvas& canvas = kit::ScreenCanvas(nullptr, "UI Main Canvas");
    AddOverlay(canvas);
    auto& controller = canvas.GetObject().AddComponent<UIController>();
    LinkCurrencyCloud(controller);
    return controller;
}

Canvas& TopCanvas(kit::Parent parent, std::string name, int sortingOrder) {
    Canvas& canvas = kit::PageCanvas(parent, std::move(name));
    // A nested canvas follows its parent's order unless this is set, and the number below would
    // have no effect.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

PageFrame PageRoot(UIController& ui, std::string name) {
    Object& root = kit::PageCanvas(ui, std::move(name)).GetObject();
    RectTransform& background = kit::Box(root, "Background");
    RectTransform& safeArea = kit::Box(root, "Safe Area");
    // Only the safe area is listed for the controller. The background keeps the full screen.
    ui.notchSaveArea.safePanels.emplace_back(safeArea);
    return {root, background, safeArea};
}

}  // namespace widgets
