/*
 * Passes the static overlay calls on to one panel, which is found among the controller's children
 * or built on a canvas of its own. Init must come before Show and Hide, as both use the panel
 * directly. Show switches the panel on before its fade starts, while Hide switches it off only
 * when its fade has ended.
 */
#include "ui/overlay/overlay.h"

#include "engine/physics/layers.h"
#include "ui/overlay/overlay_panels.h"
#include "ui/pages/ui_controller.h"

namespace Corvane {

namespace {

Ref<IOverlayPanel> FindPanelUnder(const Transform& parent) {
    for (const Transform* child : parent.Children()) {
        if (auto* panel = child->GetComponent<IOverlayPanel>()) return {panel, child->GetObject()};
    }
    return nullptr;
}

Canvas& CreateFallbackCanvas(Transform& parent) {
    Object& object = Object::Create<RectTransform>("[TEMP OVERLAY]", &parent);
    object.SetLayer(Layers::Number("UI"));
    RectOf(object).Stretch();
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(Overlay::kSortingOrder);
    object.AddComponent<GraphicRaycaster>();
    return canvas;
}

}  // namespace

void Overlay::Init(UIController& uiController) {
    overlayPanel = FindPanelUnder(uiController.GetTransform());
    if (!overlayPanel) {
        auto fallback = std::make_unique<DummyOverlayPanel>();
        // The canvas must be set before Init, which puts the cover image under it. Ownership then
        // moves to `fallbackPanel`, and `overlayPanel` only refers to the object.
        fallback->SetCanvas(CreateFallbackCanvas(uiController.GetTransform()));
        overlayPanel = fallback.get();
        fallbackPanel = std::move(fallback);
    }
    overlayPanel->Init();
    overlayPanel->SetState(false);
    overlayPanel->SetLoadingState(false);
}

void Overlay::Show(float duration, SimpleCallback onCompleted, bool showLoadingAnimation) {
    overlayPanel->SetState(true);
    overlayPanel->Show(duration, std::move(onCompleted));
    if (showLoadingAnimation) overlayPanel->SetLoadingState(true);
}

void Overlay::Hide(float duration, SimpleCallback onCompleted) {
    const auto switchOff = [panel = overlayPanel, onCompleted] {
        // The panel is off before the caller's callback runs, so a Show made in that callback is
        // not undone here.
        panel->SetState(false);
        panel->SetLoadingState(false);
        onCompleted();
    };
    overlayPanel->Hide(duration, Unowned(switchOff));
}

void Overlay::Clear() {
    if (overlayPanel) overlayPanel->Clear();
    overlayPanel = nullptr;
    fallbackPanel.reset();
}

}  // namespace Corvane
