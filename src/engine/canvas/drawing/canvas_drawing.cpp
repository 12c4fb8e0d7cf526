#include "engine/canvas/drawing/canvas_drawing.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/drawing/canvas_batcher.h"
#include "engine/canvas/text/glyph_atlas.h"
#include "engine/render/draw_hooks.h"
#include "engine/scene/screen.h"

namespace {

// Among the world's transparent things.
constexpr int kInSceneryOrder = 0;
constexpr int kOverSceneryOrder = 10000;

struct Painter {
    CanvasContents contents;
    CanvasBatcher batcher;
};

// Never freed: the context is gone before the statics are.
Painter& GetPainter() {
    static auto* painter = new Painter;
    return *painter;
}

// All the canvases in the world that scenery hides, or all that it does not. Drawn together, a room full of health
// bars takes two calls.
class WorldCanvases final : public TransparentDrawable {
public:
    explicit WorldCanvases(bool hiddenByScenery) : isHiddenByScenery(hiddenByScenery) {}

    void Enqueue(TransparentQueue& queue) {
        for (const ShownGraphic& shown : GetPainter().contents.Graphics()) {
            if (shown.isHiddenByScenery != isHiddenByScenery) continue;
            return queue.Add(*this, shown.rect->Position(), isHiddenByScenery ? kInSceneryOrder : kOverSceneryOrder);
        }
    }

    void DrawTransparent(const View& view, WorldBatch& batch) override {
        auto& [contents, batcher] = GetPainter();
        batch.Flush();
        batcher.Begin(view.viewProjection);
        for (const ShownGraphic& shown : contents.Graphics()) {
            if (shown.isHiddenByScenery == isHiddenByScenery) batcher.Add(shown, contents.MaskPlanes(shown));
        }
        if (!isHiddenByScenery) glDisable(GL_DEPTH_TEST);
        batcher.Draw();
        glEnable(GL_DEPTH_TEST);
    }

private:
    bool isHiddenByScenery;
};

void CollectWorld(const View& /*view*/, TransparentQueue& queue) {
    static WorldCanvases inScenery(true);
    static WorldCanvases overScenery(false);
    Canvas::ForceUpdate();  // a frame may be drawn outside the loop
    GetPainter().contents.CollectForDrawing(Canvas::RenderMode::World);
    inScenery.Enqueue(queue);
    overScenery.Enqueue(queue);
}

void DrawOverlays() {
    auto& [contents, batcher] = GetPainter();
    Canvas::ForceUpdate();
    contents.CollectForDrawing(Canvas::RenderMode::Overlay);

    // From pixels to clip space; depth is flattened, so a card that is being turned over stays whole.
    const Matrix4 fromCorner = glm::translate(Matrix4(1.0f), {-1.0f, -1.0f, 0.0f});
    batcher.Begin(glm::scale(fromCorner, {2.0f / Screen::Size(), 0.0f}));
    for (const ShownGraphic& shown : contents.Graphics()) batcher.Add(shown, contents.MaskPlanes(shown));
    batcher.Draw();
}

void Preload() {
    for (char32_t code = '!'; code <= '~'; ++code) GlyphAtlas::Get().Find(code);
    GetPainter().batcher.WarmUp();
}

}  // namespace

void InstallCanvasDrawing() {
    static bool isInstalled = false;
    if (std::exchange(isInstalled, true)) return;
    DrawHooks::AddWorld(&CollectWorld);
    DrawHooks::AddOverlay(&DrawOverlays);
    DrawHooks::AddPreload(&Preload);
}
