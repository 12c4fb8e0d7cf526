/*
 * Keeps the registry of canvases and sizes overlay roots to the screen. Creation writes a canvas
 * into the `attached` record of its rectangle, and `Of` reads that record while climbing the
 * parents, so root lookup, render mode and scale rest on it. Destruction takes the canvas out of
 * the registry again.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/drawing/canvas_drawing.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/layout/layout.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"

namespace {

// Never freed, as canvases may outlive the statics.
std::vector<Canvas*>& Canvases() {
    static auto* canvases = new std::vector<Canvas*>;
    return *canvases;
}

}  // namespace

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    const auto* scaler = root.GetComponent<CanvasScaler>();
    // A nested canvas gets the factor of its root. With a reference width of 1080, a match of 0
    // and a screen 540 pixels wide, this is 0.5.
    return root.renderMode == RenderMode::Overlay && scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1.0f;
}

Camera* Canvas::GetCamera() const {
    return GetRenderMode() == RenderMode::World ? Camera::Main() : nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    // The search begins at the parent, because `Of` on this transform would find this canvas again
    // and the recursion would not end.
    const Canvas* above = parent ? Of(*parent) : nullptr;
    return above ? above->RootCanvas() : *this;
}

Rect Canvas::PixelRect() const {
    return Rect::FromCorners({}, Screen::Size());
}

void Canvas::FitScreen() {
    if (renderMode == RenderMode::Overlay && IsRoot()) {
        GetRectTransform().FillScreen(ScaleFactor());
    } else {
        GetRectTransform().LeaveScreen();
    }
}

Canvas* Canvas::Of(const Transform& transform) {
    for (const Transform* at = &transform; at; at = at->Parent()) {
        const auto* rect = dynamic_cast<const RectTransform*>(at);
        if (rect && rect->attached.canvas) return rect->attached.canvas;
    }
    return nullptr;
}

const std::vector<Canvas*>& Canvas::All() {
    return Canvases();
}

void Canvas::ForceUpdate() {
    for (Canvas* canvas : All()) {
        if (canvas->GetObject().IsActiveInHierarchy()) canvas->FitScreen();
    }
    // Runs after the loop, so that layouts start from the sizes just set.
    Layout::Update();
}

void Canvas::OnCreate() {
    // The canvases above may be waiting for their own OnCreate, and this one must not take itself for a root.
    for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
        if (auto* canvas = at->GetComponent<Canvas>()) RectOf(*canvas).attached.canvas = canvas;
    }
    Canvases().push_back(this);
    FitScreen();

    Layout::Install();
    EventSystem::Install();
    InstallCanvasDrawing();
}

void Canvas::OnDestroy() {
    std::erase(Canvases(), this);
}
